/*
 * mle.cpp - multi-line edits.
 *
 * An MLE is a GtkTextView inside a scroller, working on a GtkTextBuffer
 * that the MLE record holds a reference to.
 *
 * Positions and lengths count characters, never bytes, so a position can
 * never fall inside a UTF-8 sequence.  A position below 0 counts as 0, one
 * past the end as the end; a length below 0 as 0.  Sizes report bytes
 * (what a program needs to hold an export) and lines.
 *
 * The byte size is not kept by GTK: inserts add their bytes to it; after a
 * delete that leaves text behind it is counted line by line when next asked
 * for.
 *
 * Scrolling: GTK measures the lines of a new text bit by bit, in idle time,
 * and a scroll to a line worked out before it has (right after a large
 * import) lands where the line was estimated to be.  So the MLE keeps the
 * last thing a program asked to see (a line at the top, or the cursor) and
 * scrolls to it again whenever the measured height changes, until the user
 * scrolls, clicks or types in it.
 */
#include "internal.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace dwi;

namespace {

const char VISIBLE_MARK[] = "vantel-visible";

struct Mle {
    GtkTextBuffer *buffer;   /* our own reference */
    GtkTextView *view;
    long bytes;              /* byte size, -1 when not known */
    int frozen;              /* freeze depth */
    enum Follow { NOTHING, LINE, CURSOR } follow;   /* what the program asked to see last */
    GtkAdjustment *vadj;     /* our own reference: its "changed" says GTK measured lines */
};

Mle *mle_of(HWND handle)
{
    Obj *o = get(handle, K_MLE);
    return o ? (Mle *)o->ext : nullptr;
}

void free_mle(void *p)
{
    Mle *m = (Mle *)p;
    g_signal_handlers_disconnect_matched(m->buffer, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, m);
    g_signal_handlers_disconnect_matched(m->vadj, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, m);
    g_signal_handlers_disconnect_matched(m->view, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, m);
    g_object_unref(m->vadj);
    g_object_unref(m->buffer);
    delete m;
}

void on_insert(GtkTextBuffer *, GtkTextIter *, gchar *, gint length, gpointer p)
{
    Mle *m = (Mle *)p;
    if (m->bytes >= 0) m->bytes += length;
}

void on_deleted(GtkTextBuffer *buffer, GtkTextIter *, GtkTextIter *, gpointer p)
{
    ((Mle *)p)->bytes = gtk_text_buffer_get_char_count(buffer) == 0 ? 0 : -1;
}

/* The iterator at a character position, clamped into the text. */
void iter_at(Mle *m, long pos, GtkTextIter *it)
{
    long count = gtk_text_buffer_get_char_count(m->buffer);
    gtk_text_buffer_get_iter_at_offset(m->buffer, it, (gint)std::clamp(pos, 0L, count));
}

/* The range [start, start + length), clamped into the text. */
void range_at(Mle *m, int start, int length, GtkTextIter *s, GtkTextIter *e)
{
    long from = std::max(start, 0);
    iter_at(m, from, s);
    iter_at(m, from + std::max(length, 0), e);
}

long byte_size(Mle *m)
{
    if (m->bytes >= 0) return m->bytes;
    GtkTextIter it;
    gtk_text_buffer_get_start_iter(m->buffer, &it);
    long n = 0;
    do
        n += gtk_text_iter_get_bytes_in_line(&it);
    while (gtk_text_iter_forward_line(&it));
    return m->bytes = n;
}

/* Scrolls to what the program asked to see (not while frozen).  A shown
   view scrolls at once, by the line heights GTK knows now (measured or
   estimated), so that the next picture already shows the place; one not
   shown yet leaves it to GTK's own scroll once it is laid out. */
void follow(Mle *m)
{
    if (m->frozen || m->follow == Mle::NOTHING) return;
    GtkTextMark *mark = m->follow == Mle::LINE ? gtk_text_buffer_get_mark(m->buffer, VISIBLE_MARK)
                                               : gtk_text_buffer_get_insert(m->buffer);
    if (!mark) return;
    bool top = m->follow == Mle::LINE;   /* the line at the top; the cursor anywhere in view */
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

/* Asks to see the line (LINE) or the cursor: now, or at the last thaw. */
void show(Mle *m, Mle::Follow what)
{
    m->follow = what;
    follow(m);
}

void show_cursor(Mle *m) { show(m, Mle::CURSOR); }

/* GTK measured more lines: the place asked for may have moved. */
void on_measured(GtkAdjustment *, gpointer p) { follow((Mle *)p); }

/* The user takes over. */
gboolean on_user(GtkWidget *, GdkEvent *, gpointer p)
{
    ((Mle *)p)->follow = Mle::NOTHING;
    return FALSE;
}

}  // namespace

HWND dw_mle_new(unsigned long id)
{
    DW_ON_GUI(dw_mle_new, id);
    if (!ready()) return 0;
    GtkTextBuffer *buffer = gtk_text_buffer_new(nullptr);
    GtkWidget *view = gtk_text_view_new_with_buffer(buffer);
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_NONE);
    GtkWidget *scroll = scrolled(view, GTK_SHADOW_ETCHED_IN);

    GtkAdjustment *vadj = GTK_ADJUSTMENT(g_object_ref(gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view))));
    Mle *m = new Mle{buffer, GTK_TEXT_VIEW(view), 0, 0, Mle::NOTHING, vadj};
    g_signal_connect(buffer, "insert-text", G_CALLBACK(on_insert), m);
    g_signal_connect_after(buffer, "delete-range", G_CALLBACK(on_deleted), m);
    g_signal_connect(vadj, "changed", G_CALLBACK(on_measured), m);
    for (const char *user : {"scroll-event", "button-press-event", "key-press-event"})
        g_signal_connect(view, user, G_CALLBACK(on_user), m);
    HWND h = add(K_MLE, scroll, view, m, free_mle);
    get(h)->id = id;
    return h;
}

int dw_mle_import(HWND handle, const char *buffer, int startpoint)
{
    DW_ON_GUI(dw_mle_import, handle, buffer, startpoint);
    return dw_mle_import_bytes(handle, buffer, buffer ? strlen(buffer) : 0, startpoint);
}

int dw_mle_import_bytes(HWND handle, const char *buffer, size_t length, int startpoint)
{
    DW_ON_GUI(dw_mle_import_bytes, handle, buffer, length, startpoint);
    Mle *m = mle_of(handle);
    if (!m) return 0;
    if (const void *nul = buffer ? memchr(buffer, 0, length) : nullptr) length = (size_t)((const char *)nul - buffer);
    std::string spare;
    const char *text = valid_utf8(buffer, &length, spare);
    GtkTextIter it;
    iter_at(m, startpoint, &it);
    gtk_text_buffer_insert(m->buffer, &it, text, (gint)std::min(length, (size_t)G_MAXINT));
    return gtk_text_iter_get_offset(&it);   /* the insert leaves it after the new text */
}

/* The range goes into the buffer a few hundred lines at a time: each piece
   is small enough for memory the allocator has at hand, so the text is not
   copied through a second buffer as large as itself. */
void dw_mle_export(HWND handle, char *buffer, size_t size, int startpoint, int length)
{
    DW_ON_GUI(dw_mle_export, handle, buffer, size, startpoint, length);
    if (!buffer || size == 0) return;
    buffer[0] = '\0';
    Mle *m = mle_of(handle);
    if (!m) return;
    GtkTextIter s, e;
    range_at(m, startpoint, length, &s, &e);
    size_t n = 0;
    while (gtk_text_iter_compare(&s, &e) < 0 && n < size - 1) {
        GtkTextIter piece = s;
        if (!gtk_text_iter_forward_lines(&piece, 256) || gtk_text_iter_compare(&piece, &e) > 0) piece = e;
        gchar *text = gtk_text_buffer_get_text(m->buffer, &s, &piece, TRUE);
        size_t k = strlen(text);
        if (n + k >= size) {
            k = size - 1 - n;   /* back to the start of the character that does not fit */
            while (k > 0 && ((unsigned char)text[k] & 0xC0) == 0x80) k--;
        }
        memcpy(buffer + n, text, k);
        n += k;
        g_free(text);
        s = piece;
    }
    buffer[n] = '\0';
}

void dw_mle_get_size(HWND handle, unsigned long *bytes, unsigned long *lines)
{
    DW_ON_GUI(dw_mle_get_size, handle, bytes, lines);
    if (bytes) *bytes = 0;
    if (lines) *lines = 0;
    Mle *m = mle_of(handle);
    if (!m) return;
    long n = byte_size(m);
    if (bytes) *bytes = (unsigned long)n;
    if (lines) *lines = n ? (unsigned long)gtk_text_buffer_get_line_count(m->buffer) : 0;
}

void dw_mle_delete(HWND handle, int startpoint, int length)
{
    DW_ON_GUI(dw_mle_delete, handle, startpoint, length);
    Mle *m = mle_of(handle);
    if (!m) return;
    GtkTextIter s, e;
    range_at(m, startpoint, length, &s, &e);
    if (!gtk_text_iter_equal(&s, &e)) gtk_text_buffer_delete(m->buffer, &s, &e);
}

void dw_mle_clear(HWND handle)
{
    DW_ON_GUI(dw_mle_clear, handle);
    Mle *m = mle_of(handle);
    if (m) gtk_text_buffer_set_text(m->buffer, "", 0);
}

/* While frozen the MLE keeps still: cursor moves, searches and lines asked
   for do not scroll it; the last thaw brings into view the cursor or the
   line, whichever was asked for last. */
void dw_mle_freeze(HWND handle)
{
    DW_ON_GUI(dw_mle_freeze, handle);
    Mle *m = mle_of(handle);
    if (m) m->frozen++;
}

void dw_mle_thaw(HWND handle)
{
    DW_ON_GUI(dw_mle_thaw, handle);
    Mle *m = mle_of(handle);
    if (!m || !m->frozen || --m->frozen) return;
    show(m, m->follow == Mle::LINE ? Mle::LINE : Mle::CURSOR);
}

int dw_mle_search(HWND handle, const char *text, int point, unsigned long flags)
{
    DW_ON_GUI(dw_mle_search, handle, text, point, flags);
    Mle *m = mle_of(handle);
    if (!m || !text || !*text || !g_utf8_validate(text, -1, nullptr)) return 0;
    GtkTextIter it, ms, me;
    iter_at(m, point, &it);
    int how = GTK_TEXT_SEARCH_TEXT_ONLY;
    if (!(flags & DW_MLE_CASESENSITIVE)) how |= GTK_TEXT_SEARCH_CASE_INSENSITIVE;
    if (!gtk_text_iter_forward_search(&it, text, (GtkTextSearchFlags)how, &ms, &me, nullptr)) return 0;
    gtk_text_buffer_select_range(m->buffer, &me, &ms);
    show_cursor(m);
    return gtk_text_iter_get_offset(&me);
}

void dw_mle_set_cursor(HWND handle, int point)
{
    DW_ON_GUI(dw_mle_set_cursor, handle, point);
    Mle *m = mle_of(handle);
    if (!m) return;
    GtkTextIter it;
    iter_at(m, point, &it);
    gtk_text_buffer_place_cursor(m->buffer, &it);
    show_cursor(m);
}

void dw_mle_set_visible(HWND handle, int line)
{
    DW_ON_GUI(dw_mle_set_visible, handle, line);
    Mle *m = mle_of(handle);
    if (!m) return;
    GtkTextIter it;
    int count = gtk_text_buffer_get_line_count(m->buffer);
    gtk_text_buffer_get_iter_at_line(m->buffer, &it, std::clamp(line, 0, count - 1));
    GtkTextMark *mark = gtk_text_buffer_get_mark(m->buffer, VISIBLE_MARK);
    if (mark)
        gtk_text_buffer_move_mark(m->buffer, mark, &it);
    else
        mark = gtk_text_buffer_create_mark(m->buffer, VISIBLE_MARK, &it, TRUE);
    show(m, Mle::LINE);
}

void dw_mle_set_editable(HWND handle, int state)
{
    DW_ON_GUI(dw_mle_set_editable, handle, state);
    Mle *m = mle_of(handle);
    if (!m) return;
    gtk_text_view_set_editable(m->view, state != 0);
    gtk_text_view_set_cursor_visible(m->view, state != 0);
}

void dw_mle_set_word_wrap(HWND handle, int state)
{
    DW_ON_GUI(dw_mle_set_word_wrap, handle, state);
    Mle *m = mle_of(handle);
    if (m) gtk_text_view_set_wrap_mode(m->view, state ? GTK_WRAP_WORD_CHAR : GTK_WRAP_NONE);
}
