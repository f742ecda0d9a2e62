/*
 * mle.h - the multi-line edit's model: what a program asks of an MLE that
 * needs no platform (mle.cpp defines every dw_mle_ function): handles,
 * positions and ranges in characters, the byte size, import and export
 * bounds, search options, freezing and what the program asked to see.
 * The backend's view (a text view over a text buffer) derives its record
 * from MleModel and gives the few hooks below; the text itself is the
 * view's.
 *
 * Positions and lengths count characters, never bytes, so a position can
 * never fall inside a UTF-8 sequence.  A position below 0 counts as 0, one
 * past the end as the end; a length below 0 as 0.  Sizes report bytes
 * (what a program needs to hold an export) and lines.
 */
#ifndef VANTEL_TOOLKIT_MLE_H
#define VANTEL_TOOLKIT_MLE_H

#include "toolkit.h"

#include <string>

namespace dwi {

/* What the program asked to see last: nothing, a line at the top, or the
   cursor anywhere in view. */
enum MleFollow { MLE_NOTHING, MLE_LINE, MLE_CURSOR };
enum MleCount { MLE_CHARS, MLE_LINES };
enum MleOption { MLE_EDITABLE, MLE_WRAP };

struct MleModel {
    long bytes = 0;              /* byte size, -1 when not known */
    int frozen = 0;              /* freeze depth */
    MleFollow follow = MLE_NOTHING;
};

/* The model of a live MLE, or null. */
MleModel *mle_model(HWND handle);

/* ---- the model alone (no view needed) ---- */
/* A position clamped into a text of count characters. */
long mle_clamp(long pos, long count);
/* The range [start, start + length) clamped into the text: *from, *to. */
void mle_range(long count, long start, long length, long *from, long *to);
/* Copies piece to buffer + at, as much as fits with room for the final
   NUL in size bytes, never a part of a character; the new fill. */
size_t mle_fill(char *buffer, size_t size, size_t at, const std::string &piece);
/* The view tells of changes (the user's too): inserted bytes, a delete
   (the text is empty after it or not). */
void mle_inserted(MleModel *m, long bytes);
void mle_deleted(MleModel *m, bool empty);
/* Freezing: depth up; thaw: depth down, true when it reached 0 (the MLE
   then brings into view what was asked for last, the cursor if nothing). */
void mle_freeze(MleModel *m);
bool mle_thaw(MleModel *m);
/* Scrolls to what the program asked to see, unless frozen or nothing was;
   the view calls it again when it measured more lines. */
void mle_follow(MleModel *m);

/* ---- the backend's part (the view), reached through backend.def ---- */
/* A new MLE object (its record derived from MleModel), 0 when not ready. */
HWND backend_mle_new(void);
long backend_mle_count(MleModel *m, int what);          /* MleCount */
long backend_mle_bytes(MleModel *m);                    /* the text's bytes, counted */
/* Inserts length bytes of valid UTF-8 at a position in the text; the
   position after them. */
long backend_mle_insert(MleModel *m, long pos, const char *text, size_t length);
/* The text of [from, to) (positions within the text) into *out. */
void backend_mle_text(MleModel *m, long from, long to, std::string *out);
void backend_mle_delete(MleModel *m, long from, long to);
/* The first match of a valid UTF-8 text at or after from: its start and
   end; false when none. */
bool backend_mle_find(MleModel *m, const char *text, long from, bool exact, long *start, long *end);
/* The cursor at cursor, the selection's other end at anchor. */
void backend_mle_select(MleModel *m, long anchor, long cursor);
/* Marks a line (within the text) for view; scrolls to the cursor
   (MLE_CURSOR) or to the marked line at the top (MLE_LINE). */
void backend_mle_mark(MleModel *m, long line);
void backend_mle_scroll(MleModel *m, int what);
void backend_mle_set(MleModel *m, int option, bool on);   /* MleOption */

}  // namespace dwi

#endif
