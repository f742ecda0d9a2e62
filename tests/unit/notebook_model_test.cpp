// The notebook's model (toolkit/generic/notebook.h), without a display:
// page ids never given twice (not by two notebooks, not after a page went,
// none at all once they ran out), pages at the front and the back, pages
// found by id and by the view's page, and the page after or before the
// one shown, round the ends.
#include "toolkit/generic/notebook.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace dwi;

namespace {

std::string order(const NotebookModel &nb)
{
    std::string s;
    for (const NotebookPage &p : nb.pages) s += std::to_string(p.id) + " ";
    return s;
}

int views[8];   /* stand-ins for the view's pages */

}  // namespace

TEST(NotebookModel, IdsAreNeverGivenTwice)
{
    PageIds ids;
    NotebookModel a, b;
    EXPECT_EQ(notebook_add(a, ids, false)->id, 1u);
    EXPECT_EQ(notebook_add(b, ids, false)->id, 2u);
    notebook_remove(a, 1);
    EXPECT_EQ(notebook_find(a, 1), nullptr);
    EXPECT_EQ(notebook_add(a, ids, false)->id, 3u);
    EXPECT_EQ(order(a), "3 ");
    EXPECT_EQ(order(b), "2 ");
}

TEST(NotebookModel, IdsRunOutInsteadOfWrapping)
{
    PageIds ids{UINT32_MAX};
    NotebookModel nb;
    EXPECT_EQ(notebook_add(nb, ids, false)->id, UINT32_MAX);
    EXPECT_EQ(notebook_add(nb, ids, false), nullptr);
    EXPECT_EQ(notebook_add(nb, ids, true), nullptr);
    EXPECT_EQ(order(nb), std::to_string(UINT32_MAX) + " ");
}

TEST(NotebookModel, PagesGoToTheFrontOrTheBack)
{
    PageIds ids;
    NotebookModel nb;
    notebook_add(nb, ids, false);
    notebook_add(nb, ids, false);
    notebook_add(nb, ids, true);
    notebook_add(nb, ids, false);
    EXPECT_EQ(order(nb), "3 1 2 4 ");
    notebook_remove(nb, 1);
    notebook_remove(nb, 99);
    EXPECT_EQ(order(nb), "3 2 4 ");
}

TEST(NotebookModel, PagesAreFoundByIdAndByView)
{
    PageIds ids;
    NotebookModel nb;
    for (int i = 0; i < 3; i++) notebook_add(nb, ids, false)->view = &views[i];
    for (unsigned long bad : {0ul, 4ul, (unsigned long)UINT32_MAX + 2, ULONG_MAX})
        EXPECT_EQ(notebook_find(nb, bad), nullptr) << bad;
    EXPECT_EQ(notebook_find(nb, 2)->view, &views[1]);
    EXPECT_EQ(notebook_find_view(nb, &views[2])->id, 3u);
    EXPECT_EQ(notebook_find_view(nb, &views[5]), nullptr);
    EXPECT_EQ(notebook_find_view(nb, nullptr), nullptr);
    notebook_add(nb, ids, false);   /* a page whose view is not made yet */
    EXPECT_EQ(notebook_find_view(nb, nullptr), nullptr);
}

TEST(NotebookModel, StepsGoRoundTheEnds)
{
    PageIds ids;
    NotebookModel nb;
    EXPECT_EQ(notebook_step(nb, &views[0], false), nullptr);
    notebook_add(nb, ids, false)->view = &views[0];
    EXPECT_EQ(notebook_step(nb, &views[0], false), nullptr);   /* one page: nowhere to go */
    notebook_add(nb, ids, false)->view = &views[1];
    notebook_add(nb, ids, false)->view = &views[2];
    struct Case {
        int shown;
        bool back;
        int next;
    } cases[] = {{0, false, 1}, {1, false, 2}, {2, false, 0}, {0, true, 2}, {2, true, 1}, {1, true, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(notebook_step(nb, &views[c.shown], c.back)->view, &views[c.next]) << c.shown << " " << c.back;
    EXPECT_EQ(notebook_step(nb, &views[6], false), nullptr);   /* not a page of this notebook */
}
