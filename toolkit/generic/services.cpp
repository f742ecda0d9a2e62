/*
 * services.cpp - the neutral halves of the clipboard, the file chooser and
 * text mnemonics (controls.h).  The clipboard's calls are
 * public here: the text offered is kept exact to the byte and handed to
 * the backend, and a read waits in the toolkit's loop for the owner's
 * answer, so that a program that owns the clipboard itself is served while
 * it reads.
 */
#include "controls.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace dwi;

/* ---- clipboard --------------------------------------------------------- */

namespace {

std::string offered;

/* Asks with attempt; the text with its length, or false when there is
   none, no such attempt or the wait was interrupted. */
bool clip_ask(int attempt, std::string *out)
{
    ClipRequest *r = new ClipRequest;
    if (!backend_clipboard_request(r, attempt)) {
        delete r;
        return false;
    }
    while (!r->done && !interrupt_pending()) backend_turn_until(-1);
    if (!r->done) {
        r->abandoned = true;
        return false;
    }
    bool found = r->found;
    if (found) out->swap(r->text);
    delete r;
    return found;
}

}  // namespace

const std::string &dwi::clipboard_offered() { return offered; }

void dwi::clip_answer(ClipRequest *r, const char *data, size_t n)
{
    if (r->abandoned) {
        delete r;
        return;
    }
    if (data) {
        r->found = true;
        r->text.assign(data, n);
    }
    r->done = true;
}

void dw_clipboard_set_text(const char *text, int length)
{
    DW_ON_GUI(dw_clipboard_set_text, text, length);
    if (!ready()) return;
    offered.assign(text ? text : "", text && length > 0 ? (size_t)length : 0);
    backend_clipboard_offer();
}

char *dw_clipboard_get_text(size_t *length)
{
    DW_ON_GUI(dw_clipboard_get_text, length);
    if (length) *length = 0;
    if (!ready()) return nullptr;
    std::string text;
    bool found = false;
    for (int attempt = 0; !found && attempt < 2; attempt++) found = clip_ask(attempt, &text);
    if (!found) return nullptr;
    char *copy = static_cast<char *>(malloc(text.size() + 1));
    if (!copy) throw std::bad_alloc();
    memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    if (length) *length = text.size();
    return copy;
}

/* ---- the file chooser -------------------------------------------------- */

std::string dwi::extension_pattern(const char *ext)
{
    if (!ext) return "";
    while (*ext == '*') ++ext;
    while (*ext == '.') ++ext;
    if (!*ext) return "";
    return std::string("*.") + ext;
}

namespace {

bool is_dir(const std::string &path)
{
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string &path)
{
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

/* The folder part of a path ("." for a bare name, "/" for the root). */
std::string dir_of(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

BrowseStart dwi::browse_start(const char *defpath, int flags)
{
    BrowseStart s;
    if (!defpath || !*defpath) return s;
    std::string path = defpath;
    if (is_dir(path)) {
        s.folder = path;
    } else if (flags == DW_FILE_SAVE) {
        std::string dir = dir_of(path);
        if (is_dir(dir)) s.folder = dir;
        size_t slash = path.find_last_of('/');
        s.name = slash == std::string::npos ? path : path.substr(slash + 1);
    } else if (exists(path)) {
        s.file = path;
    } else if (is_dir(dir_of(path))) {
        s.folder = dir_of(path);
    }
    return s;
}

ChooserPlan dwi::file_chooser_plan(const char *defpath, const char *ext, int flags)
{
    static const char *const accept[] = {"_Open", "_Save", "_Select"};
    ChooserPlan plan;
    plan.mode = flags == DW_FILE_SAVE ? 1 : flags == DW_DIRECTORY_OPEN ? 2 : 0;
    plan.accept = accept[plan.mode];
    std::string pattern = extension_pattern(ext);
    if (!pattern.empty() && plan.mode != 2) {
        std::string spare;
        plan.filters.push_back({valid_utf8(pattern.c_str(), spare), pattern});
        plan.filters.push_back({"All files", "*"});
    }
    plan.start = browse_start(defpath, flags);
    return plan;
}

/* ---- texts ------------------------------------------------------------- */

std::string dwi::text_mnemonic_of(const char *text, bool *marked)
{
    std::string out;
    *marked = false;
    for (const char *p = text ? text : ""; *p; p++) {
        unsigned char next = (unsigned char)p[1];
        bool alnum = (next >= '0' && next <= '9') || (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
        if (*p == '~' && !*marked && alnum) {
            out += '_';
            *marked = true;
        } else if (*p == '_') {
            out += "__";
        } else {
            out += *p;
        }
    }
    return out;
}
