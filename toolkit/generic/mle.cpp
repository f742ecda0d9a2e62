/*
 * mle.cpp - multi-line edits: every dw_mle_ function, over the model of
 * mle.h and the view's hooks.
 *
 * The byte size is not kept by the view: inserts add their bytes to it;
 * after a delete that leaves text behind it is counted line by line when
 * next asked for.
 *
 * Scrolling: a view may measure the lines of a new text bit by bit, in idle
 * time, and a scroll to a line worked out before it has (right after a
 * large import) lands where the line was estimated to be.  So the MLE keeps
 * the last thing a program asked to see (a line at the top, or the cursor)
 * and the view scrolls to it again whenever its measured height changes
 * (mle_follow), until the user scrolls, clicks or types in it.
 *
 * While frozen the MLE keeps still: cursor moves, searches and lines asked
 * for do not scroll it; the last thaw brings into view the cursor or the
 * line, whichever was asked for last.
 */
#include "mle.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

using namespace dwi;

namespace {

/* Exports go through pieces of this many characters: each is small enough
   for memory the allocator has at hand, so the text is not copied through
   a second buffer as large as itself. */
constexpr long PIECE = 1 << 16;

long byte_size(MleModel *m)
{
    return m->bytes >= 0 ? m->bytes : (m->bytes = backend_mle_bytes(m));
}

void show(MleModel *m, MleFollow what)
{
    m->follow = what;
    mle_follow(m);
}

/* The text as it was set for dw_window_set_text and read back. */
void set_text(Obj *o, const char *text)
{
    MleModel *m = mle_model(o->handle);
    if (!m) return;
    backend_mle_delete(m, 0, backend_mle_count(m, MLE_CHARS));
    backend_mle_insert(m, 0, text, strlen(text));
}

char *get_text(Obj *o)
{
    MleModel *m = mle_model(o->handle);
    if (!m) return nullptr;
    size_t size = (size_t)byte_size(m) + 1;
    char *buffer = static_cast<char *>(malloc(size));
    if (!buffer) throw std::bad_alloc();
    dw_mle_export(o->handle, buffer, size, 0, INT_MAX);
    return buffer;
}

const bool texts_registered = (register_text(K_MLE, set_text, get_text), true);

}  // namespace

MleModel *dwi::mle_model(HWND handle)
{
    Obj *o = ready() ? get(handle, K_MLE) : nullptr;
    return o ? static_cast<MleModel *>(o->ext) : nullptr;
}

long dwi::mle_clamp(long pos, long count) { return std::clamp(pos, 0L, std::max(count, 0L)); }

void dwi::mle_range(long count, long start, long length, long *from, long *to)
{
    *from = mle_clamp(start, count);
    *to = mle_clamp(std::max(start, 0L) + std::max(length, 0L), count);
}

size_t dwi::mle_fill(char *buffer, size_t size, size_t at, const std::string &piece)
{
    if (size == 0 || at >= size - 1) return at;
    size_t k = piece.size();
    if (at + k >= size) {
        k = size - 1 - at;   /* back to the start of the character that does not fit */
        while (k > 0 && ((unsigned char)piece[k] & 0xC0) == 0x80) k--;
    }
    memcpy(buffer + at, piece.data(), k);
    return at + k;
}

void dwi::mle_inserted(MleModel *m, long bytes)
{
    if (m->bytes >= 0) m->bytes += bytes;
}

void dwi::mle_deleted(MleModel *m, bool empty) { m->bytes = empty ? 0 : -1; }

void dwi::mle_freeze(MleModel *m) { m->frozen++; }

bool dwi::mle_thaw(MleModel *m) { return m->frozen && --m->frozen == 0; }

void dwi::mle_follow(MleModel *m)
{
    if (!m->frozen && m->follow != MLE_NOTHING) backend_mle_scroll(m, m->follow);
}

HWND dw_mle_new(unsigned long id)
{
    DW_ON_GUI(dw_mle_new, id);
    (void)texts_registered;
    if (!ready()) return 0;
    HWND h = backend_mle_new();
    if (Obj *o = get(h)) o->id = id;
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
    MleModel *m = mle_model(handle);
    if (!m) return 0;
    if (const void *nul = buffer ? memchr(buffer, 0, length) : nullptr) length = (size_t)((const char *)nul - buffer);
    std::string spare;
    const char *text = valid_utf8(buffer, &length, spare);
    long pos = mle_clamp(startpoint, backend_mle_count(m, MLE_CHARS));
    long after = backend_mle_insert(m, pos, text, std::min(length, (size_t)INT_MAX));
    return (int)std::min(after, (long)INT_MAX);
}

void dw_mle_export(HWND handle, char *buffer, size_t size, int startpoint, int length)
{
    DW_ON_GUI(dw_mle_export, handle, buffer, size, startpoint, length);
    if (!buffer || size == 0) return;
    buffer[0] = '\0';
    MleModel *m = mle_model(handle);
    if (!m) return;
    long from, to;
    mle_range(backend_mle_count(m, MLE_CHARS), startpoint, length, &from, &to);
    size_t n = 0;
    std::string piece;
    for (; from < to && n < size - 1; from += PIECE) {
        piece.clear();
        backend_mle_text(m, from, std::min(to, from + PIECE), &piece);
        n = mle_fill(buffer, size, n, piece);
    }
    buffer[n] = '\0';
}

void dw_mle_get_size(HWND handle, unsigned long *bytes, unsigned long *lines)
{
    DW_ON_GUI(dw_mle_get_size, handle, bytes, lines);
    if (bytes) *bytes = 0;
    if (lines) *lines = 0;
    MleModel *m = mle_model(handle);
    if (!m) return;
    long n = byte_size(m);
    if (bytes) *bytes = (unsigned long)n;
    if (lines) *lines = n ? (unsigned long)backend_mle_count(m, MLE_LINES) : 0;
}

void dw_mle_delete(HWND handle, int startpoint, int length)
{
    DW_ON_GUI(dw_mle_delete, handle, startpoint, length);
    MleModel *m = mle_model(handle);
    if (!m) return;
    long from, to;
    mle_range(backend_mle_count(m, MLE_CHARS), startpoint, length, &from, &to);
    if (from < to) backend_mle_delete(m, from, to);
}

void dw_mle_clear(HWND handle)
{
    DW_ON_GUI(dw_mle_clear, handle);
    MleModel *m = mle_model(handle);
    if (m) backend_mle_delete(m, 0, backend_mle_count(m, MLE_CHARS));
}

void dw_mle_freeze(HWND handle)
{
    DW_ON_GUI(dw_mle_freeze, handle);
    if (MleModel *m = mle_model(handle)) mle_freeze(m);
}

void dw_mle_thaw(HWND handle)
{
    DW_ON_GUI(dw_mle_thaw, handle);
    MleModel *m = mle_model(handle);
    if (m && mle_thaw(m)) show(m, m->follow == MLE_LINE ? MLE_LINE : MLE_CURSOR);
}

int dw_mle_search(HWND handle, const char *text, int point, unsigned long flags)
{
    DW_ON_GUI(dw_mle_search, handle, text, point, flags);
    MleModel *m = mle_model(handle);
    std::string spare;
    if (!m || !text || !*text || valid_utf8(text, spare) != text) return 0;
    long start, end;
    long from = mle_clamp(point, backend_mle_count(m, MLE_CHARS));
    if (!backend_mle_find(m, text, from, (flags & DW_MLE_CASESENSITIVE) != 0, &start, &end)) return 0;
    backend_mle_select(m, start, end);
    show(m, MLE_CURSOR);
    return (int)std::min(end, (long)INT_MAX);
}

void dw_mle_set_cursor(HWND handle, int point)
{
    DW_ON_GUI(dw_mle_set_cursor, handle, point);
    MleModel *m = mle_model(handle);
    if (!m) return;
    long pos = mle_clamp(point, backend_mle_count(m, MLE_CHARS));
    backend_mle_select(m, pos, pos);
    show(m, MLE_CURSOR);
}

void dw_mle_set_visible(HWND handle, int line)
{
    DW_ON_GUI(dw_mle_set_visible, handle, line);
    MleModel *m = mle_model(handle);
    if (!m) return;
    backend_mle_mark(m, mle_clamp(line, backend_mle_count(m, MLE_LINES) - 1));
    show(m, MLE_LINE);
}

void dw_mle_set_editable(HWND handle, int state)
{
    DW_ON_GUI(dw_mle_set_editable, handle, state);
    if (MleModel *m = mle_model(handle)) backend_mle_set(m, MLE_EDITABLE, state != 0);
}

void dw_mle_set_word_wrap(HWND handle, int state)
{
    DW_ON_GUI(dw_mle_set_word_wrap, handle, state);
    if (MleModel *m = mle_model(handle)) backend_mle_set(m, MLE_WRAP, state != 0);
}
