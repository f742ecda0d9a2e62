/*
 * controls.h - the models of the value controls and the neutral halves of
 * the file chooser and services (controls.cpp, services.cpp, html.cpp): what a
 * backend's views read and report, with no platform type in it.
 *
 *   Range      the positions of a spin button, slider or scroll bar: the
 *              public get/set/limits calls clamp into it and the view shows
 *              it (backend_range_show); a value the user sets reaches it
 *              through range_user_set, which raises "value_changed".
 *   Split      a split bar's share of the first pane, in percent.
 *   dates      the calendar's dates a program may set.
 *   clipboard  the text this program offers (exact bytes) and the wait for
 *              another owner's text, answered in the toolkit's loop.
 *   browsing   the file chooser's filter and starting point.
 *   HTML       the view's record: the raw texts shown, the load state and
 *              the actions.
 */
#ifndef VANTEL_TOOLKIT_CONTROLS_H
#define VANTEL_TOOLKIT_CONTROLS_H

#include "toolkit.h"

#include <pthread.h>

#include <csignal>
#include <string>
#include <vector>

namespace dwi {

/* ---- value controls ---- */

/* Positions run from lower to top; page is what a scroll bar shows at once
   (the view's page: its whole length is top + page). */
struct Range {
    long lower;
    long top;
    long value;
    long page;
};

/* The range of a spin button, slider or scroll bar (o->ext), or null. */
Range *range_of(Obj *o);
/* Gives a value control its model (the backend's creation calls it before
   it shows the view): the value clamped into lower .. top. */
Range *range_attach(Obj *o, long lower, long top, long value, long page);
/* The value a user set in the view: clamped, kept, and "value_changed"
   raised unless the change is the program's own (quiet). */
void range_user_set(Obj *o, long value);
/* v clamped into r. */
long range_clamp(const Range &r, long v);

/* A percent bar's position as the view shows it: -1 (indeterminate), else
   0 to 100. */
inline int percent_shown(int position) { return position == -1 ? -1 : position < 0 ? 0 : position > 100 ? 100 : position; }

/* A split bar's share of the first pane, 0 to 100; the view's bookkeeping
   beside it (the largest position it last placed the bar for, and whether
   it is placing it now). */
struct Split {
    float percent;
    int view_max;
    bool applying;
    int view_position;           /* the position it last placed the bar at */
};
Split *split_of(Obj *o);
Split *split_attach(Obj *o);
/* The bar's position in a view whose positions run 0 to max (noted as the
   view's max and position); the share a position the user dragged the bar
   to gives (ignored while the view places the bar, for the position it
   placed it at (a view may tell that later), or for another max: the view
   then places it anew for its new size). */
inline int split_position(Split *s, int max)
{
    s->view_max = max;
    s->view_position = (int)(s->percent * (float)max / 100.0f + 0.5f);
    return s->view_position;
}
inline void split_dragged(Split *s, int position, int max)
{
    if (s->applying || s->view_max <= 0 || max != s->view_max || position == s->view_position) return;
    s->percent = 100.0f * (float)position / (float)max;
}

/* A combo box's drop-down items (o->ext): the list box calls on a combo
   box go to these, which keep the texts and tell the view.  Each does
   nothing (or gives 0, -1, null) for an object that is no combo box or an
   index out of range; changes made here raise no item-select.  The view
   reports the user's choice with fire_int(o, S_ITEM_SELECT, index). */
void combo_attach(Obj *o);
void combo_append(Obj *o, const char *text);
void combo_list_append(Obj *o, char **text, int count);
void combo_insert(Obj *o, const char *text, int pos);   /* pos < 0 or past the end: appends */
void combo_delete(Obj *o, int index);
void combo_clear(Obj *o);
int combo_count(Obj *o);
char *combo_get_text(Obj *o, int index);                /* a copy for dw_free, or null */
void combo_set_text(Obj *o, int index, const char *text);
void combo_select(Obj *o, int index, int state);        /* state 0 deselects */
int combo_selected(Obj *o);                             /* -1: none */

/* A date a calendar can show: years 1 to 9999 (so that every date reads
   back as eight digits), months 1 to 12, a day the month has. */
bool calendar_date_valid(unsigned year, unsigned month, unsigned day);

/* ---- clipboard ---- */

/* The text this program offers, bytes exact (dw_clipboard_set_text). */
const std::string &clipboard_offered();

/* One request for another owner's text: the backend's answer calls
   clip_answer (data null for none); a request whose wait was interrupted is
   left to its answer, which frees it. */
struct ClipRequest {
    bool done = false;
    bool abandoned = false;
    bool found = false;
    std::string text;
};
void clip_answer(ClipRequest *r, const char *data, size_t n);

/* ---- the file chooser ---- */

/* "*.ext" for an extension given as "ext", ".ext" or "*.ext"; "" for none. */
std::string extension_pattern(const char *ext);
/* Where a chooser starts from a starting path: a folder to show, a name to
   propose (save), a file to select (open); each may be empty. */
struct BrowseStart {
    std::string folder, name, file;
};
BrowseStart browse_start(const char *defpath, int flags);
/* What a file chooser shows: its mode (0 open, 1 save, 2 folder), the
   label of its accept button, the filters (a name and a pattern each; the
   first is chosen) and where it starts. */
struct ChooserFilter {
    std::string name, pattern;
};
struct ChooserPlan {
    int mode;
    const char *accept;
    std::vector<ChooserFilter> filters;
    BrowseStart start;
};
ChooserPlan file_chooser_plan(const char *defpath, const char *ext, int flags);

/* ---- texts ---- */

/* A text label's mnemonic: the first "~" before a letter or digit marks it
   (any other "~" stays, so "~/" and "file~" show as written); the form with
   "_" before the mnemonic and a literal "_" doubled, marked telling
   whether there is one. */
std::string text_mnemonic_of(const char *text, bool *marked);

/* ---- the HTML view ---- */

/* The view's record (o->ext of a K_HTML): the raw texts given, in order,
   served again when the history goes back to one; and a stop that waits for
   the load to reach the web process (a stop before that is ignored, and the
   view would stay loading for good). */
struct HtmlView {
    void *view = nullptr;           /* the engine's view (the backend's widget) */
    std::vector<std::string> raw;
    bool started = false;
    bool stop_pending = false;
};
/* Gives a view its record. */
void html_attach(Obj *o, void *view);
/* The web engine a backend's views are made by (webview.cpp, linked into
   the backend module): its library, what it is called, and the Debian
   package that has it. */
struct WebEngine {
    const char *library;
    const char *title;
    const char *package;
    bool sandboxed;             /* its web processes run in a sandbox */
};
/* A new view (the backend's widget; the backend adds it, then calls
   web_view_added), or null when the engine cannot be loaded (tried once;
   web_view_failure says why).  without_compositing: the display has no
   GL. */
void *web_view_new(const WebEngine &engine, bool without_compositing);
const char *web_view_failure();
void web_view_added(Obj *o, void *view);
/* The scheme raw texts are served through: "vantel-raw:VIEW/N". */
constexpr const char HTML_RAW_SCHEME[] = "vantel-raw";
/* The text of a raw URI's path ("VIEW/N"), or null. */
const std::string *html_raw_text(const char *path);
/* The view's load reached the web process (started) or ended: true when a
   stop waited for it (the backend stops the load then). */
bool html_load_event(HWND view, bool started);
/* What dw_html_action asks of the view (backend_html_go). */
enum HtmlGo { HTML_GO_BACK, HTML_GO_FORWARD, HTML_GO_HOME, HTML_GO_RELOAD, HTML_GO_STOP };

/* Blocks the termination signals on this thread while one lives: threads
   started meanwhile (a web engine's) inherit the mask and never take them
   from the interpreter's thread. */
struct TerminationBlocked {
    sigset_t before;
    TerminationBlocked()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, sig);
        pthread_sigmask(SIG_BLOCK, &set, &before);
    }
    ~TerminationBlocked() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
    TerminationBlocked(const TerminationBlocked &) = delete;
    TerminationBlocked &operator=(const TerminationBlocked &) = delete;
};

/* ---- the backend's part (backend.def, DW_PEER) ---- */

/* Accessibility (access.cpp): gives a widget its accessible name or
   description (a valid UTF-8 text); links a text label to a control (null:
   unlinks it); false when the object has no accessible to take it. */
bool backend_access_name(Obj *o, const char *name);
bool backend_access_description(Obj *o, const char *text);
bool backend_label_for(Obj *label, Obj *control);

/* Shows a value control's range and value (under a Quiet guard). */
void backend_range_show(Obj *o, const Range &r);
/* Takes up a value typed into the view and not yet confirmed (spin buttons). */
void backend_range_commit(Obj *o);
/* Shows a percent bar's position (percent_shown). */
void backend_percent_show(Obj *o, int position);
/* Shows a valid date; reads the shown one (false when there is none). */
void backend_calendar_show(Obj *o, unsigned year, unsigned month, unsigned day);
bool backend_calendar_read(Obj *o, unsigned *year, unsigned *month, unsigned *day);
/* A combo box's view: an item inserted at index, changed, deleted, every
   item gone; the item chosen (-1 none) and the one chosen now (-1 none,
   also while the user types a text of their own). */
void backend_combo_insert(Obj *o, int index, const char *text);
void backend_combo_change(Obj *o, int index, const char *text);
void backend_combo_delete(Obj *o, int index);
void backend_combo_clear(Obj *o);
void backend_combo_choose(Obj *o, int index);
int backend_combo_chosen(Obj *o);
/* Places a split bar for its percent. */
void backend_split_show(Obj *o, Split *s);
/* Offers clipboard_offered() on the clipboard. */
void backend_clipboard_offer();
/* Asks for the clipboard's text, as the attempt'th form (0 the exact text,
   1 any text form converted); false when there is no such attempt. */
bool backend_clipboard_request(ClipRequest *r, int attempt);
/* The HTML view: loads a URI; goes (back, forward, home, reload, stop);
   tells whether a load is in progress. */
void backend_html_load(Obj *o, const char *uri);
void backend_html_go(Obj *o, int go);
bool backend_html_loading(Obj *o);

}  // namespace dwi

#endif
