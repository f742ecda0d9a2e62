/*
 * mle.cpp - the multi-line edit's view on GTK 4: a GtkTextView in a framed
 * scroller over a GtkTextBuffer the record holds a reference to.  The
 * dw_mle_ functions and the model are the generic half's
 * (toolkit/generic/mle.cpp); this file gives its hooks.
 *
 * Scrolling: GTK lays a new text out over several frames, and how far down
 * a line is changes as it does (more so when the program keeps the loop
 * waiting meanwhile: a scroll to a mark then lands lines off).  So a line
 * asked for is brought to the top by its place as GTK knows it now, again
 * every frame until the layout keeps its height for a few frames and
 * whenever GTK measured more lines (the vertical adjustment's "changed",
 * mle_follow), until the user scrolls, clicks or types in the view (seen
 * first, in the capture phase, by a controller that lets every event on).
 * A view not shown yet, and the cursor, go through GTK's scroll to a mark.
 */
#include "internal.h"

#include "../generic/mle.h"

using namespace dwi;

namespace {

/* The view, what it shows, and the controller that sees the user first. */
struct Mle : MleModel {
    GtkTextView *view;
    GtkEventController *user;
    GtkTextBuffer *buffer;       /* our own reference, as the adjustment's */
    GtkAdjustment *vadj;
    guint tick;                  /* the frames that follow the layout, 0 when none */
    int still;                   /* frames the layout kept its height */
    double height;
};

const char LINE_MARK[] = "vantel-line";

/* Two places in an MLE's text (the second at the first unless given). */
struct Span {
    Mle *m;
    GtkTextIter from, to;
    Span(MleModel *model, long a, long b = -1) : m(static_cast<Mle *>(model))
    {
        gtk_text_buffer_get_iter_at_offset(m->buffer, &from, (int)a);
        gtk_text_buffer_get_iter_at_offset(m->buffer, &to, (int)(b < 0 ? a : b));
    }
};

void release(void *p)
{
    Mle *m = static_cast<Mle *>(static_cast<MleModel *>(p));
    for (gpointer source : {(gpointer)m->buffer, (gpointer)m->vadj, (gpointer)m->user})
        g_signal_handlers_disconnect_matched(source, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, m);
    if (m->tick) gtk_widget_remove_tick_callback(GTK_WIDGET(m->view), m->tick);
    g_object_unref(m->vadj);
    g_object_unref(m->buffer);
    delete m;
}

void measured(GtkAdjustment *, gpointer m) { mle_follow(static_cast<Mle *>(m)); }

/* GTK lays a text out over a few frames: each frame the place asked for
   is sought again, until the layout keeps its height for a few frames. */
gboolean settle(GtkWidget *, GdkFrameClock *, gpointer p)
{
    Mle *m = static_cast<Mle *>(p);
    double height = gtk_adjustment_get_upper(m->vadj);
    if (height != m->height) m->still = 0;
    m->height = height;
    if (m->follow == MLE_NOTHING || m->frozen || ++m->still > 8) {
        m->tick = 0;
        return G_SOURCE_REMOVE;
    }
    mle_follow(m);
    return G_SOURCE_CONTINUE;
}

gboolean user_event(GtkEventControllerLegacy *, GdkEvent *e, gpointer m)
{
    GdkEventType t = gdk_event_get_event_type(e);
    if (t == GDK_SCROLL || t == GDK_BUTTON_PRESS || t == GDK_KEY_PRESS || t == GDK_TOUCH_BEGIN)
        static_cast<Mle *>(m)->follow = MLE_NOTHING;
    return FALSE;
}

}  // namespace

HWND dwi::backend_mle_new()
{
    Mle *m = new Mle{};
    m->buffer = gtk_text_buffer_new(nullptr);
    GtkWidget *view = gtk_text_view_new_with_buffer(m->buffer);
    m->view = GTK_TEXT_VIEW(view);
    GtkWidget *scroller = gtk_scrolled_window_new();
    gtk_scrolled_window_set_has_frame(GTK_SCROLLED_WINDOW(scroller), TRUE);
    gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scroller), view);
    m->vadj = GTK_ADJUSTMENT(g_object_ref(gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scroller))));
    /* the byte size follows every change, the user's too */
    auto inserted = [](GtkTextBuffer *, GtkTextIter *, gchar *, gint n, gpointer p) { mle_inserted(static_cast<Mle *>(p), n); };
    auto deleted = [](GtkTextBuffer *b, GtkTextIter *, GtkTextIter *, gpointer p) {
        mle_deleted(static_cast<Mle *>(p), gtk_text_buffer_get_char_count(b) == 0);
    };
    g_signal_connect(m->buffer, "insert-text", G_CALLBACK(+inserted), m);
    g_signal_connect_after(m->buffer, "delete-range", G_CALLBACK(+deleted), m);
    g_signal_connect(m->vadj, "changed", G_CALLBACK(measured), m);
    m->user = gtk_event_controller_legacy_new();
    gtk_event_controller_set_propagation_phase(m->user, GTK_PHASE_CAPTURE);
    g_signal_connect(m->user, "event", G_CALLBACK(user_event), m);
    gtk_widget_add_controller(view, m->user);
    return add(K_MLE, scroller, view, static_cast<MleModel *>(m), release);
}

long dwi::backend_mle_count(MleModel *model, int what)
{
    GtkTextBuffer *b = static_cast<Mle *>(model)->buffer;
    return what == MLE_CHARS ? gtk_text_buffer_get_char_count(b) : gtk_text_buffer_get_line_count(b);
}

long dwi::backend_mle_bytes(MleModel *model)
{
    Span line(model, 0);
    long bytes = 0;
    for (bool more = true; more; more = gtk_text_iter_forward_line(&line.from))
        bytes += gtk_text_iter_get_bytes_in_line(&line.from);
    return bytes;
}

long dwi::backend_mle_insert(MleModel *model, long pos, const char *text, size_t length)
{
    Span at(model, pos);
    gtk_text_buffer_insert(at.m->buffer, &at.from, text, (int)length);
    return gtk_text_iter_get_offset(&at.from);
}

void dwi::backend_mle_text(MleModel *model, long from, long to, std::string *out)
{
    Span span(model, from, to);
    char *piece = gtk_text_buffer_get_text(span.m->buffer, &span.from, &span.to, TRUE);
    *out += piece;
    g_free(piece);
}

void dwi::backend_mle_delete(MleModel *model, long from, long to)
{
    Span span(model, from, to);
    gtk_text_buffer_delete(span.m->buffer, &span.from, &span.to);
}

bool dwi::backend_mle_find(MleModel *model, const char *text, long from, bool exact, long *start, long *end)
{
    Span found(model, from);
    unsigned how = GTK_TEXT_SEARCH_TEXT_ONLY;
    if (!exact) how |= GTK_TEXT_SEARCH_CASE_INSENSITIVE;
    if (!gtk_text_iter_forward_search(&found.from, text, GtkTextSearchFlags(how), &found.from, &found.to, nullptr))
        return false;
    *start = gtk_text_iter_get_offset(&found.from);
    *end = gtk_text_iter_get_offset(&found.to);
    return true;
}

void dwi::backend_mle_select(MleModel *model, long anchor, long cursor)
{
    Span span(model, cursor, anchor);
    gtk_text_buffer_select_range(span.m->buffer, &span.from, &span.to);
}

void dwi::backend_mle_mark(MleModel *model, long line)
{
    Mle *m = static_cast<Mle *>(model);
    GtkTextIter at;
    gtk_text_buffer_get_iter_at_line(m->buffer, &at, (int)line);
    GtkTextMark *mark = gtk_text_buffer_get_mark(m->buffer, LINE_MARK);
    if (!mark) gtk_text_buffer_create_mark(m->buffer, LINE_MARK, &at, TRUE);
    else gtk_text_buffer_move_mark(m->buffer, mark, &at);
}

void dwi::backend_mle_scroll(MleModel *model, int what)
{
    Mle *m = static_cast<Mle *>(model);
    bool line = what == MLE_LINE;   /* the line at the top; the cursor anywhere in view */
    GtkTextMark *mark = line ? gtk_text_buffer_get_mark(m->buffer, LINE_MARK) : gtk_text_buffer_get_insert(m->buffer);
    if (!mark) return;
    GtkTextIter at;
    GdkRectangle place, seen;
    gtk_text_buffer_get_iter_at_mark(m->buffer, &at, mark);
    gtk_text_view_get_iter_location(m->view, &at, &place);
    gtk_text_view_get_visible_rect(m->view, &seen);
    if (line && gtk_widget_get_mapped(GTK_WIDGET(m->view)) && seen.height > 0) {
        if (place.y != seen.y) gtk_adjustment_set_value(m->vadj, place.y);
    } else {
        gtk_text_view_scroll_to_mark(m->view, mark, 0.0, line, 0.0, 0.0);
    }
    if (m->tick) return;
    m->still = 0;
    m->tick = gtk_widget_add_tick_callback(GTK_WIDGET(m->view), settle, m, nullptr);
}

void dwi::backend_mle_set(MleModel *model, int option, bool on)
{
    GtkTextView *v = static_cast<Mle *>(model)->view;
    if (option == MLE_EDITABLE) {
        gtk_text_view_set_editable(v, on);
        gtk_text_view_set_cursor_visible(v, on);
    } else {
        gtk_text_view_set_wrap_mode(v, on ? GTK_WRAP_WORD_CHAR : GTK_WRAP_NONE);
    }
}
