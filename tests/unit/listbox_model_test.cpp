// The list box's calls on its model (toolkit/generic/listbox.h, listbox.cpp),
// without a display: where rows go, what out-of-range rows and positions do,
// texts cut to the caller's buffer at a character's edge, clearing, and
// handles that are not a live list box.  No view: the selection is empty.
#include "toolkit/generic/listbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using dwi::ListboxModel;

namespace {

/* A list box object with its model and no view. */
class ListboxCalls : public ::testing::Test {
protected:
    ListboxModel model{};
    HWND lb = 0;
    void SetUp() override
    {
        lb = model.handle = dwi::add_object(dwi::K_LISTBOX, nullptr, &model, nullptr);
        ASSERT_NE(0u, lb);
    }
    void TearDown() override { dwi::kill(lb); }
    /* the rows' texts, through the calls, space-separated */
    std::string rows(HWND h = 0)
    {
        std::string s;
        int n = dw_listbox_count(h ? h : lb);
        for (int i = 0; i < n; ++i) {
            char buffer[64];
            dw_listbox_get_text(h ? h : lb, (unsigned)i, buffer, sizeof buffer);
            s += std::string(i ? " " : "") + buffer;
        }
        return s;
    }
};

}  // namespace

TEST_F(ListboxCalls, RowsGoWhereTheCallsSay)
{
    struct Step {
        const char *what;
        int at;
        const char *text;
        const char *after;
    } steps[] = {
        {"append", 0, "a", "a"},
        {"append", 0, nullptr, "a "},
        {"insert", 0, "first", "first a "},
        {"insert", 2, "mid", "first a mid "},
        {"insert", -5, "end", "first a mid  end"},
        {"insert", 99, "end2", "first a mid  end end2"},
        {"delete", 3, nullptr, "first a mid end end2"},
        {"delete", 5, nullptr, "first a mid end end2"},
        {"delete", -1, nullptr, "first a mid end end2"},
        {"set", 1, "A", "first A mid end end2"},
        {"set", 5, "no", "first A mid end end2"},
        {"set", 2, nullptr, "first A  end end2"},
    };
    for (const Step &s : steps) {
        std::string what = s.what;
        if (what == "append") dw_listbox_append(lb, s.text);
        else if (what == "insert") dw_listbox_insert(lb, s.text, s.at);
        else if (what == "delete") dw_listbox_delete(lb, s.at);
        else dw_listbox_set_text(lb, (unsigned)s.at, s.text);
        EXPECT_EQ(s.after, rows()) << what << " " << s.at;
    }
    char *list[] = {(char *)"x", nullptr, (char *)"z"};
    dw_listbox_list_append(lb, list, 3);
    dw_listbox_list_append(lb, list, -1);
    dw_listbox_list_append(lb, nullptr, 3);
    EXPECT_EQ("first A  end end2 x  z", rows());
    EXPECT_EQ(8u, model.rows.size());
    dw_listbox_clear(lb);
    EXPECT_EQ(0, dw_listbox_count(lb));
    dw_listbox_append(lb, "again");
    EXPECT_EQ("again", rows());
}

TEST_F(ListboxCalls, TextsAreCutAtACharactersEdge)
{
    dw_listbox_append(lb, "caf\xc3\xa9!");
    struct {
        unsigned length;
        const char *text;
    } cases[] = {{1, ""}, {4, "caf"}, {5, "caf"}, {6, "caf\xc3\xa9"}, {7, "caf\xc3\xa9!"}, {64, "caf\xc3\xa9!"}};
    for (auto &c : cases) {
        char buffer[64];
        memset(buffer, 'x', sizeof buffer);
        dw_listbox_get_text(lb, 0, buffer, c.length);
        EXPECT_STREQ(c.text, buffer) << c.length;
    }
    char buffer[8] = "keep";
    dw_listbox_get_text(lb, 0, buffer, 0);   /* no room: untouched */
    EXPECT_STREQ("keep", buffer);
    dw_listbox_get_text(lb, 1, buffer, sizeof buffer);   /* no such row: empty */
    EXPECT_STREQ("", buffer);
}

TEST_F(ListboxCalls, WithoutAViewNothingIsSelected)
{
    dw_listbox_append(lb, "a");
    dw_listbox_append(lb, "b");
    dw_listbox_select(lb, 1, 1);
    dw_listbox_select(lb, 7, 1);
    dw_listbox_set_top(lb, 1);
    dw_listbox_set_top(lb, -3);
    EXPECT_EQ(-1, dw_listbox_selected(lb));
    for (int where : {-5, -1, 0, 1, 1000})
        EXPECT_EQ(-1, dw_listbox_selected_multi(lb, where)) << where;
    EXPECT_EQ("a b", rows());
}

TEST_F(ListboxCalls, OtherHandlesAreLeftAlone)
{
    dw_listbox_append(lb, "mine");
    HWND other = dwi::add_object(dwi::K_TREE, nullptr, nullptr, nullptr);
    HWND dead = dwi::add_object(dwi::K_LISTBOX, nullptr, nullptr, nullptr);
    dwi::kill(dead);
    for (HWND h : {other, dead, (HWND)0, (HWND)0x7fffffff}) {
        dw_listbox_append(h, "x");
        dw_listbox_insert(h, "x", 0);
        dw_listbox_delete(h, 0);
        dw_listbox_set_text(h, 0, "x");
        dw_listbox_clear(h);
        dw_listbox_select(h, 0, 1);
        dw_listbox_set_top(h, 0);
        char buffer[8] = "keep";
        dw_listbox_get_text(h, 0, buffer, sizeof buffer);
        EXPECT_STREQ("", buffer);
        EXPECT_EQ(0, dw_listbox_count(h));
        EXPECT_EQ(-1, dw_listbox_selected(h));
        EXPECT_EQ(-1, dw_listbox_selected_multi(h, -1));
    }
    dwi::kill(other);
    EXPECT_EQ("mine", rows());
}
