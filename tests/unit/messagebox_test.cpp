/*
 * messagebox_test - what a message box looks like: GTK's message dialog
 * with the icon of its style, a dialog window (no minimise, no maximise)
 * kept above the program's window.  Each box is inspected and answered
 * from inside its own wait.  Any GTK warning or critical message fails the
 * test (it aborts).
 */
#include "toolkit/gtk3/internal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

using namespace dwi;

namespace {

// Each message box test arms a 20 ms GLib timeout and then calls dw_messagebox, whose wait runs
// the timeout's callback. The callback looks through the toplevels for a visible GtkMessageDialog,
// writes what it finds into a struct on the test's stack and sends the dialog a response. The
// expectations are checked after dw_messagebox has returned. The callback holds a bare pointer to
// that struct, so the timeout must be gone before the struct is: the callback ends it once a box
// was found, otherwise the test removes it. File choosers are built and read directly, without a
// wait.
struct Seen {
    bool found = false;
    std::string icon;            /* icon name of the image beside the text, "" for none */
    GtkWindow *transient = nullptr;
    bool resizable = true;
    GdkWindowTypeHint hint = GDK_WINDOW_TYPE_HINT_NORMAL;
};

// Walks the widget tree depth first; gtk_container_forall also visits a container's internal
// children. Images not set by icon name are passed over, and if several have one, the last visited
// wins.
void find_icon(GtkWidget *w, gpointer p)
{
    Seen *seen = static_cast<Seen *>(p);
    if (GTK_IS_IMAGE(w) && gtk_image_get_storage_type(GTK_IMAGE(w)) == GTK_IMAGE_ICON_NAME) {
        const gchar *name = nullptr;
        gtk_image_get_icon_name(GTK_IMAGE(w), &name, nullptr);
        if (name) seen->icon = name;
    }
    if (GTK_IS_CONTAINER(w)) gtk_container_forall(GTK_CONTAINER(w), find_icon, p);
}

gboolean inspect(gpointer p)
{
    Seen *seen = static_cast<Seen *>(p);
    GList *all = gtk_window_list_toplevels();
    for (GList *l = all; l; l = l->next) {
        if (!GTK_IS_MESSAGE_DIALOG(l->data) || !gtk_widget_get_visible(GTK_WIDGET(l->data))) continue;
        GtkWindow *box = GTK_WINDOW(l->data);
        seen->found = true;
        seen->transient = gtk_window_get_transient_for(box);
        seen->resizable = gtk_window_get_resizable(box);
        seen->hint = gtk_window_get_type_hint(box);
        find_icon(GTK_WIDGET(box), seen);
        // The answer comes after all the reading, because the response handlers run before this
        // call returns.
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    }
    // Only the list belongs to the caller, not the windows in it.
    g_list_free(all);
    // With no visible box yet, the timeout stays and looks again 20 ms later.
    return seen->found ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

TEST(MessageBox, LooksLikeGtksMessageDialogs)
{
    g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
    HWND win = dw_window_new(DW_DESKTOP_HANDLE, "owner", DW_FCF_TITLEBAR);
    dw_window_set_size(win, 200, 100);
    dw_window_show(win);
    for (int i = 0; i < 20; ++i) dw_main_iteration();
    struct Row {
        int style;
        const char *icon;
    };
    const Row rows[] = {
        {DW_MB_ERROR, "dialog-error"},
        {DW_MB_WARNING, "dialog-warning"},
        {DW_MB_QUESTION, "dialog-question"},
        {DW_MB_INFORMATION, "dialog-information"},
        {0, ""},
    };
    for (const Row &r : rows) {
        Seen seen;
        guint source = g_timeout_add(20, inspect, &seen);
        dw_messagebox("Look", DW_MB_OK | r.style, "style %d", r.style);
        // After a find the source has already ended itself, and removing an unknown id logs a
        // critical message, which would abort here. This has to precede the ASSERT, which leaves
        // the function and ends the life of seen.
        if (!seen.found) g_source_remove(source);
        ASSERT_TRUE(seen.found) << r.style;
        // Only the beginning is compared, so "dialog-error-symbolic" would pass for
        // "dialog-error". An empty expected name matches anything this way, hence the exact check
        // below.
        EXPECT_EQ(seen.icon.substr(0, strlen(r.icon)), r.icon) << r.style;
        if (!*r.icon) {
            EXPECT_EQ(seen.icon, "") << r.style;
        }
        EXPECT_EQ(seen.transient, GTK_WINDOW(widget_of(get(win)))) << r.style;
        EXPECT_FALSE(seen.resizable) << r.style;
        EXPECT_EQ(seen.hint, GDK_WINDOW_TYPE_HINT_DIALOG) << r.style;
    }
    dw_window_destroy(win);
}

/* The labels of the buttons of the message box now open (OK or Yes, No,
   Cancel), and answers it. */
struct Labels {
    bool found = false;
    std::vector<std::string> labels;
};

gboolean read_labels(gpointer p)
{
    Labels *seen = static_cast<Labels *>(p);
    GList *all = gtk_window_list_toplevels();
    for (GList *l = all; l; l = l->next) {
        if (!GTK_IS_MESSAGE_DIALOG(l->data) || !gtk_widget_get_visible(GTK_WIDGET(l->data))) continue;
        seen->found = true;
        // The labels are collected in this fixed order, whatever the layout on screen; a response
        // without a button yields null and is skipped.
        for (int response : {GTK_RESPONSE_OK, GTK_RESPONSE_YES, GTK_RESPONSE_NO, GTK_RESPONSE_CANCEL}) {
            GtkWidget *b = gtk_dialog_get_widget_for_response(GTK_DIALOG(l->data), response);
            if (GTK_IS_BUTTON(b)) seen->labels.push_back(gtk_button_get_label(GTK_BUTTON(b)));
        }
        // This response fits every button set, since it needs no button of its own.
        gtk_dialog_response(GTK_DIALOG(l->data), GTK_RESPONSE_DELETE_EVENT);
    }
    g_list_free(all);
    return seen->found ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

// Puts a space before each label but the first: {"_Ja", "_Nein"} gives "_Ja _Nein".
std::string joined(const std::vector<std::string> &labels)
{
    std::string all;
    for (const std::string &l : labels) all += (all.empty() ? "" : " ") + l;
    return all;
}

/* On a German desktop the stock buttons of message boxes and file choosers
   say what GTK's own dialogs say there. */
TEST(MessageBox, StockButtonsSpeakTheUsersLanguage)
{
    g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    // gettext prefers LANGUAGE to LC_ALL, so a value left in it could choose another language.
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
    if (!setlocale(LC_MESSAGES, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale (scripts/setup.sh makes it)";
    struct Row {
        int buttons;
        const char *labels;
    };
    // gtk_button_get_label returns the mnemonic underscores too, so the expected texts contain
    // them.
    const Row rows[] = {
        {DW_MB_OK, "_OK"},
        {DW_MB_OKCANCEL, "_OK _Abbrechen"},
        {DW_MB_YESNO, "_Ja _Nein"},
        {DW_MB_YESNOCANCEL, "_Ja _Nein _Abbrechen"},
    };
    for (const Row &r : rows) {
        Labels seen;
        guint source = g_timeout_add(20, read_labels, &seen);
        dw_messagebox("Frage", r.buttons | DW_MB_QUESTION, "buttons %d", r.buttons);
        if (!seen.found) g_source_remove(source);
        ASSERT_TRUE(seen.found) << r.buttons;
        EXPECT_EQ(joined(seen.labels), r.labels) << r.buttons;
    }
    struct Chooser {
        int flags;
        const char *cancel, *accept;
    };
    const Chooser choosers[] = {
        {DW_FILE_OPEN, "_Abbrechen", "\u00d6_ffnen"},
        {DW_FILE_SAVE, "_Abbrechen", "_Speichern"},
        {DW_DIRECTORY_OPEN, "_Abbrechen", "Aus_w\u00e4hlen"},
    };
    for (const Chooser &c : choosers) {
        GtkWidget *d = file_chooser_new("Datei", nullptr, nullptr, c.flags);
        GtkWidget *cancel = gtk_dialog_get_widget_for_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
        GtkWidget *accept = gtk_dialog_get_widget_for_response(GTK_DIALOG(d), GTK_RESPONSE_ACCEPT);
        // Stops here if a button is absent, as asking a null button for its label would log a
        // critical message and abort.
        ASSERT_TRUE(cancel && accept) << c.flags;
        EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(cancel)), c.cancel) << c.flags;
        EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(accept)), c.accept) << c.flags;
        gtk_widget_destroy(d);
    }
    // The locale is shared by the whole process, so messages go back to "C" for whatever runs
    // next.
    setlocale(LC_MESSAGES, "C");
}

}  // namespace
