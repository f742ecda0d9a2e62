/*
 * mle.cpp - the multi-line edit's view on GTK 3: a GtkTextView inside a
 * scroller, working on a GtkTextBuffer that the record holds a reference
 * to.  The dw_mle_ functions and the model are the generic half's
 * (toolkit/generic/mle.cpp); this file gives its hooks.
 *
 * Scrolling: a shown view scrolls at once, by the line heights GTK knows
 * now (measured or estimated), so that the next picture already shows the
 * place; one not shown yet leaves it to GTK's own scroll once it is laid
 * out.  GTK measuring more lines ("changed" of the vertical adjustment)
 * scrolls again (mle_follow); a scroll, click or key of the user's ends
 * that.
 */
#include "internal.h"

#include "../generic/mle.h"

#include <algorithm>

using namespace dwi;

namespace {

const char VISIBLE_MARK[] = "vantel-visible";

struct Mle : MleModel {
    GtkTextBuffer *buffer;   /* our own reference */
    GtkTextView *view;
    GtkAdjustment *vadj;     /* our own reference: its "changed" says GTK measured lines */
};

Mle *mle(MleModel *m) { return static_cast<Mle *>(m); }

void free_mle(void *p)
{
    Mle *m = mle(static_cast<MleModel *>(p));
    g_signal_handlers_disconnect_matched(m->buffer, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, m);
    g_signal_handlers_disconnect_matched(m->vadj, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, m);
    g_signal_handlers_disconnect_matched(m->view, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, m);
    g_object_unref(m->vadj);
    g_object_unref(m->buffer);
    delete m;
}

void on_insert(GtkTextBuffer *, GtkTextIter *, gchar *, gint length, gpointer p)
{
    mle_inserted(static_cast<Mle *>(p), length);
}

void on_deleted(GtkTextBuffer *buffer, GtkTextIter *, GtkTextIter *, gpointer p)
{
    mle_deleted(static_cast<Mle *>(p), gtk_text_buffer_get_char_count(buffer) == 0);
}

GtkTextIter iter_at(Mle *m, long pos)
{
    GtkTextIter it;
    gtk_text_buffer_get_iter_at_offset(m->buffer, &it, (gint)pos);
    return it;
}

/* GTK measured more lines: the place asked for may have moved. */
void on_measured(GtkAdjustment *, gpointer p) { mle_follow(static_cast<Mle *>(p)); }

/* The user takes over. */
gboolean on_user(GtkWidget *, GdkEvent *, gpointer p)
{
    static_cast<Mle *>(p)->follow = MLE_NOTHING;
    return FALSE;
}

}  // namespace

HWND dwi::backend_mle_new()
{
    GtkTextBuffer *buffer = gtk_text_buffer_new(nullptr);
    GtkWidget *view = gtk_text_view_new_with_buffer(buffer);
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_NONE);
    GtkWidget *scroll = scrolled(view, GTK_SHADOW_ETCHED_IN);

    Mle *m = new Mle;
    m->buffer = buffer;
    m->view = GTK_TEXT_VIEW(view);
    m->vadj = GTK_ADJUSTMENT(g_object_ref(gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view))));
    g_signal_connect(buffer, "insert-text", G_CALLBACK(on_insert), m);
    g_signal_connect_after(buffer, "delete-range", G_CALLBACK(on_deleted), m);
    g_signal_connect(m->vadj, "changed", G_CALLBACK(on_measured), m);
    for (const char *user : {"scroll-event", "button-press-event", "key-press-event"})
        g_signal_connect(view, user, G_CALLBACK(on_user), m);
    return add(K_MLE, scroll, view, static_cast<MleModel *>(m), free_mle);
}

long dwi::backend_mle_count(MleModel *m, int what)
{
    GtkTextBuffer *b = mle(m)->buffer;
    return what == MLE_LINES ? gtk_text_buffer_get_line_count(b) : gtk_text_buffer_get_char_count(b);
}

long dwi::backend_mle_bytes(MleModel *m)
{
    GtkTextIter it;
    gtk_text_buffer_get_start_iter(mle(m)->buffer, &it);
    long n = 0;
    do
        n += gtk_text_iter_get_bytes_in_line(&it);
    while (gtk_text_iter_forward_line(&it));
    return n;
}

long dwi::backend_mle_insert(MleModel *m, long pos, const char *text, size_t length)
{
    GtkTextIter it = iter_at(mle(m), pos);
    gtk_text_buffer_insert(mle(m)->buffer, &it, text, (gint)length);
    return gtk_text_iter_get_offset(&it);   /* the insert leaves it after the new text */
}

void dwi::backend_mle_text(MleModel *m, long from, long to, std::string *out)
{
    GtkTextIter s = iter_at(mle(m), from), e = iter_at(mle(m), to);
    gchar *text = gtk_text_buffer_get_text(mle(m)->buffer, &s, &e, TRUE);
    out->append(text);
    g_free(text);
}

void dwi::backend_mle_delete(MleModel *m, long from, long to)
{
    GtkTextIter s = iter_at(mle(m), from), e = iter_at(mle(m), to);
    gtk_text_buffer_delete(mle(m)->buffer, &s, &e);
}

bool dwi::backend_mle_find(MleModel *m, const char *text, long from, bool exact, long *start, long *end)
{
    GtkTextIter it = iter_at(mle(m), from), ms, me;
    int how = GTK_TEXT_SEARCH_TEXT_ONLY | (exact ? 0 : GTK_TEXT_SEARCH_CASE_INSENSITIVE);
    if (!gtk_text_iter_forward_search(&it, text, (GtkTextSearchFlags)how, &ms, &me, nullptr)) return false;
    *start = gtk_text_iter_get_offset(&ms);
    *end = gtk_text_iter_get_offset(&me);
    return true;
}

void dwi::backend_mle_select(MleModel *m, long anchor, long cursor)
{
    GtkTextIter a = iter_at(mle(m), anchor), c = iter_at(mle(m), cursor);
    gtk_text_buffer_select_range(mle(m)->buffer, &c, &a);
}

void dwi::backend_mle_mark(MleModel *m, long line)
{
    GtkTextBuffer *b = mle(m)->buffer;
    GtkTextIter it;
    gtk_text_buffer_get_iter_at_line(b, &it, (gint)line);
    if (GtkTextMark *mark = gtk_text_buffer_get_mark(b, VISIBLE_MARK)) gtk_text_buffer_move_mark(b, mark, &it);
    else gtk_text_buffer_create_mark(b, VISIBLE_MARK, &it, TRUE);
}

void dwi::backend_mle_scroll(MleModel *model, int what)
{
    Mle *m = mle(model);
    GtkTextMark *mark = what == MLE_LINE ? gtk_text_buffer_get_mark(m->buffer, VISIBLE_MARK)
                                         : gtk_text_buffer_get_insert(m->buffer);
    if (!mark) return;
    bool top = what == MLE_LINE;   /* the line at the top; the cursor anywhere in view */
    if (!gtk_widget_get_mapped(GTK_WIDGET(m->view))) {
        gtk_text_view_scroll_to_mark(m->view, mark, 0.0, top, 0.0, 0.0);
        return;
    }
    GtkTextIter it;
    gtk_text_buffer_get_iter_at_mark(m->buffer, &it, mark);
    int y, height;
    gtk_text_view_get_line_yrange(m->view, &it, &y, &height);
    double value = gtk_adjustment_get_value(m->vadj), page = gtk_adjustment_get_page_size(m->vadj);
    double target = value;
    if (top || y < value) target = y;
    else if (y + height > value + page) target = y + height - page;
    double highest = gtk_adjustment_get_upper(m->vadj) - page;
    target = std::max(gtk_adjustment_get_lower(m->vadj), std::min(target, highest));
    if (target != value) gtk_adjustment_set_value(m->vadj, target);
}

void dwi::backend_mle_set(MleModel *model, int option, bool on)
{
    Mle *m = mle(model);
    if (option == MLE_WRAP) {
        gtk_text_view_set_wrap_mode(m->view, on ? GTK_WRAP_WORD_CHAR : GTK_WRAP_NONE);
        return;
    }
    gtk_text_view_set_editable(m->view, on);
    gtk_text_view_set_cursor_visible(m->view, on);
}
