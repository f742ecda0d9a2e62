/*
 * variables.cpp - the variable pool: fetching, setting and dropping REXX
 * variables, and stems read into arrays (texts, C strings, numbers) whose
 * block the tracked allocator keeps.
 */
#include "internal.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace rxframe;

namespace {

void UpperCase(char *text)
{
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z') *text = (char)(*text - 'a' + 'A');
}

std::string VariableName(const char *name, int index)
{
    std::string full = name ? name : "";
    if (index != -1) full += std::to_string(index);
    UpperCase(&full[0]);
    return full;
}

const char *PoolResultText(int rc)
{
    switch (rc) {
    case RXSHV_TRUNC: return "Name of Value truncated";
    case RXSHV_BADN: return "Invalid variable name";
    case RXSHV_MEMFL: return "Memory problem; probably none";
    case RXSHV_BADF: return "Invalid function code";
    case RXSHV_NOAVL: return "Interface not available";
    default: return "Unknown error with RexxVariablePool()";
    }
}

/* A request to the variable pool for the variable of that name. */
SHVBLOCK NamedBlock(unsigned char code, char *name, size_t namelen)
{
    SHVBLOCK block;
    memset(&block, 0, sizeof block);
    block.shvcode = code;
    block.shvname.strptr = name;
    block.shvname.strlength = (ULONG)namelen;
    block.shvnamelen = (ULONG)namelen;
    return block;
}

#define DebugLine(ctx, ...) FlagLine(ctx, RXRUN_VARDEBUG, __VA_ARGS__)

/* Direct fetch; the interpreter supplies the value memory.  0 on success. */
int FetchVariable(const std::string &name, RXSTRING *value)
{
    SHVBLOCK block;
    memset(&block, 0, sizeof block);
    block.shvcode = RXSHV_FETCH;
    block.shvname.strptr = const_cast<char *>(name.c_str());
    block.shvname.strlength = (ULONG)name.size();
    block.shvnamelen = (ULONG)name.size();
    block.shvvalue.strptr = nullptr;
    block.shvvalue.strlength = 0;
    int rc = (int)RexxVariablePool(&block);
    if (rc != RXSHV_OK || block.shvret != RXSHV_OK) {
        if (block.shvvalue.strptr) RexxFreeMemory(block.shvvalue.strptr);
        return 1;
    }
    *value = block.shvvalue;
    return 0;
}

}  // namespace

PRXSTRING GetRexxVariable(DoVidoageContext *ctx, const char *name, PRXSTRING value, int index)
{
    RxTrace(ctx, "GetRexxVariable", "%s,%x,%d", name ? name : "", (unsigned)(uintptr_t)value, index);
    std::string full = VariableName(name, index);
    RXSTRING fetched;
    PRXSTRING outcome = nullptr;
    if (FetchVariable(full, &fetched) == 0) {
        size_t n = fetched.strptr ? fetched.strlength : 0;
        char *copy = (char *)ctx->allocate(ctx, n + 1);
        if (copy) {
            if (n) memcpy(copy, fetched.strptr, n);
            copy[n] = '\0';
            value->strptr = copy;
            value->strlength = (ULONG)n;
            outcome = value;
        }
        if (fetched.strptr) RexxFreeMemory(fetched.strptr);
    }
    if (outcome)
        ExitTrace(ctx, ">>>> Exit GetRexxVariable with value \"%s\" Length: %ld\n", value->strptr,
                  (long)value->strlength);
    else
        ExitTrace(ctx, ">>>> Exit GetRexxVariable  with value (null)\n");
    return outcome;
}

int *GetRexxVariableNumber(DoVidoageContext *ctx, const char *name, int *value, int index)
{
    RxTrace(ctx, "GetRexxVariableNumber", "%s,%x,%d", name ? name : "", (unsigned)(uintptr_t)value, index);
    std::string full = VariableName(name, index);
    RXSTRING fetched;
    int *outcome = nullptr;
    if (FetchVariable(full, &fetched) == 0) {
        int number = 0;
        if (RxStrToInt(ctx, &fetched, &number) == 0) outcome = value;
        *value = number;
        if (fetched.strptr) RexxFreeMemory(fetched.strptr);
    }
    if (outcome)
        ExitTrace(ctx, ">>>> Exit GetRexxVariableInteger with value \"%d\"\n", *value);
    else
        ExitTrace(ctx, ">>>> Exit GetRexxVariableInteger  with value (null)\n");
    return outcome;
}

int SetRexxVariable(DoVidoageContext *ctx, char *name, size_t namelen,
                    const char *value, size_t valuelen)
{
    UpperCase(name);
    if (!value) {
        value = "";
        valuelen = 0;
    }
    RxTrace(ctx, "SetRexxVariable", "\"%s\",%d,\"%.*s\",%d", name, (int)namelen, (int)valuelen, value, (int)valuelen);
    int shown = valuelen < 149 ? (int)valuelen : 149;
    DebugLine(ctx, "*DEBUG* Setting variable \"%.149s\" to \"%.*s\".\n", name, shown, value);
    SHVBLOCK block = NamedBlock(RXSHV_SET, name, namelen);
    block.shvvalue.strptr = const_cast<char *>(value);
    block.shvvalue.strlength = (ULONG)valuelen;
    block.shvvaluelen = (ULONG)valuelen;
    int rc = (int)RexxVariablePool(&block);
    if (rc == RXSHV_OK || rc == RXSHV_NEWV) {
        DebugLine(ctx, "*DEBUG* NOError Setting variable \"%.149s\" to \"%.*s\". %s.\n", name, shown, value, "OK");
        return 0;
    }
    DebugLine(ctx, "*DEBUG* Error Setting variable \"%.149s\" to \"%.*s\". %s.\n", name, shown, value,
              PoolResultText(rc));
    return 1;
}

int DropRexxVariable(DoVidoageContext *ctx, char *name, size_t namelen)
{
    UpperCase(name);
    RxTrace(ctx, "DropRexxVariable", "\"%s\",%d", name, (int)namelen);
    DebugLine(ctx, "*DEBUG* Dropping variable \"%.49s\".\n", name);
    SHVBLOCK block = NamedBlock(RXSHV_DROPV, name, namelen);
    int rc = (int)RexxVariablePool(&block);
    if (rc == RXSHV_OK) return 0;
    DebugLine(ctx, "*DEBUG* Error Dropping variable \"%.49s\". %s.\n", name, PoolResultText(rc));
    return 1;
}

namespace {

bool IsStemName(const std::string &stem) { return !stem.empty() && stem.back() == '.'; }

/* The element count of a stem (its element 0); -1 when missing, not a
   number or negative. */
int StemCount(DoVidoageContext *ctx, const std::string &stem)
{
    int count = 0;
    if (!GetRexxVariableNumber(ctx, stem.c_str(), &count, 0)) return -1;
    return count < 0 ? -1 : count;
}

template <typename T>
int StemToNumbers(DoVidoageContext *ctx, PRXSTRING stem, T **out)
{
    std::string name = ArgText(stem);
    if (!IsStemName(name)) return -1;
    int count = StemCount(ctx, name);
    if (count <= 0) {
        if (count == 0) *out = nullptr;
        return count;
    }
    T *array = (T *)ctx->allocate(ctx, sizeof(T) * (size_t)count);
    if (!array) return -1;
    for (int i = 1; i <= count; ++i) {
        int value = 0;
        if (!GetRexxVariableNumber(ctx, name.c_str(), &value, i)) {
            ctx->release(ctx, array);
            return -1;
        }
        array[i - 1] = (T)value;
    }
    *out = array;
    return count;
}

}  // namespace

namespace {

/* The elements of a text stem, fetched in batches: one variable-pool call
   takes a chain of BATCH request blocks, whose names are the upper-cased
   stem followed by the index (written without printf).  The array and its
   texts are one tracked block (RxFreeArray gives both back): the pointers
   first, then the texts, each with its NUL.  The values land straight in
   that block, each in a slot of its own behind the texts so far, and are
   moved down onto the end of the texts while still in the cache, so the
   interpreter allocates nothing and the texts are written once; the block
   grows by realloc while it is still ours alone, and the pointers hold
   offsets until it is placed.  A value that does not fit its slot comes
   back truncated and is fetched again on its own, after the batch.  Tracing lines are per
   element, so with tracing on each element goes through GetRexxVariable
   instead. */
constexpr int BATCH = 256;
constexpr size_t SLOT = 128;
constexpr size_t STRIDE = SLOT + 1;   /* a full slot's value and its NUL */
constexpr size_t INDEX_DIGITS = 11;

size_t PutIndex(char *at, unsigned index)
{
    char digits[INDEX_DIGITS];
    size_t n = 0;
    do {
        digits[n++] = (char)('0' + index % 10);
        index /= 10;
    } while (index);
    for (size_t i = 0; i < n; ++i) at[i] = digits[n - 1 - i];
    return n;
}

/* The block being filled: links, then the pointers, then the texts; `used`
   and `room` count from the start of the pointers. */
struct PackedArray {
    BlockLinks *block = nullptr;
    size_t used = 0;
    size_t room = 0;
    int first_nul = 0;   /* the first element (from 1) whose text holds a NUL; 0 none */

    ~PackedArray() { free(block); }
    char *base() { return (char *)(block + 1); }
    bool reserve(size_t more)
    {
        if (used + more <= room) return true;
        size_t want = std::max(used + more, room + room / 2);
        BlockLinks *grown = (BlockLinks *)realloc(block, sizeof(BlockLinks) + want);
        if (!grown) return false;
        block = grown;
        room = want;
        return true;
    }
    static_assert(sizeof(size_t) == sizeof(char *), "an offset waits in a pointer's place");
    void set_offset(size_t i, size_t offset) { memcpy(base() + i * sizeof(char *), &offset, sizeof offset); }
    /* Places the block in the tracked list and turns offsets into pointers. */
    char **adopt(DoVidoageContext *ctx, int count)
    {
        if (used < room) {
            if (BlockLinks *fitted = (BlockLinks *)realloc(block, sizeof(BlockLinks) + used)) block = fitted;
        }
        char *b = base();
        char **array = (char **)b;
        for (int i = 0; i < count; ++i) {
            size_t offset;
            memcpy(&offset, b + (size_t)i * sizeof(char *), sizeof offset);
            array[i] = b + offset;
        }
        TrackedAdopt(ctx, block);
        block = nullptr;
        return array;
    }
};

/* Appends element i's text (length bytes at from, which may lie in the
   block's free room) and its NUL; the room is reserved. */
void PutText(PackedArray &p, size_t i, const char *from, size_t length)
{
    p.set_offset(i, p.used);
    memmove(p.base() + p.used, from, length);
    if (!p.first_nul && length && memchr(p.base() + p.used, '\0', length)) p.first_nul = (int)i + 1;
    p.used += length;
    p.base()[p.used++] = '\0';
}

bool FetchTraced(DoVidoageContext *ctx, const std::string &stem, int count, PackedArray &p)
{
    for (int i = 1; i <= count; ++i) {
        RXSTRING element;
        if (!GetRexxVariable(ctx, stem.c_str(), &element, i)) return false;
        bool ok = p.reserve(element.strlength + 1);
        if (ok) PutText(p, (size_t)(i - 1), element.strptr, element.strlength);
        ctx->release(ctx, element.strptr);
        if (!ok) return false;
    }
    return true;
}

/* Element i fetched again on its own, once its value came back cut; false
   when it is gone. */
bool TakeWhole(PackedArray &p, size_t i, const std::string &name)
{
    RXSTRING whole;
    if (FetchVariable(name, &whole) != 0) return false;
    size_t length = whole.strptr ? whole.strlength : 0;
    bool ok = p.reserve(length + 1);
    if (ok) PutText(p, i, whole.strptr ? whole.strptr : "", length);
    if (whole.strptr) RexxFreeMemory(whole.strptr);
    return ok;
}

bool FetchBatched(const std::string &stem, int count, PackedArray &p)
{
    std::string upper = stem;
    UpperCase(&upper[0]);
    const size_t name_room = upper.size() + INDEX_DIGITS;
    std::vector<SHVBLOCK> blocks(BATCH);
    std::vector<char> names(name_room * BATCH);
    std::vector<int> cut;
    for (int first = 1; first <= count; first += BATCH) {
        int n = std::min(BATCH, count - first + 1);
        if (!p.reserve(STRIDE * (size_t)n)) return false;
        const size_t slots = p.used;
        for (int k = 0; k < n; ++k) {
            SHVBLOCK &b = blocks[k];
            char *name = &names[name_room * k];
            memcpy(name, upper.data(), upper.size());
            size_t length = upper.size() + PutIndex(name + upper.size(), (unsigned)(first + k));
            b.shvnext = k + 1 < n ? &blocks[k + 1] : nullptr;
            b.shvcode = RXSHV_FETCH;
            b.shvret = 0;
            b.shvname.strptr = name;
            b.shvname.strlength = (ULONG)length;
            b.shvnamelen = (ULONG)length;
            b.shvvalue.strptr = p.base() + slots + STRIDE * k;
            b.shvvalue.strlength = SLOT;
            b.shvvaluelen = SLOT;
        }
        RexxVariablePool(&blocks[0]);
        /* the texts so far end at or before slot k, so each value moves
           down (or stays) without touching a later slot; cut values come
           after the batch, where they overwrite no slot */
        cut.clear();
        for (int k = 0; k < n; ++k) {
            const SHVBLOCK &b = blocks[k];
            if (b.shvret == RXSHV_OK) PutText(p, (size_t)(first + k - 1), b.shvvalue.strptr, b.shvvalue.strlength);
            else if (b.shvret == RXSHV_TRUNC) cut.push_back(k);
            else return false;
        }
        for (int k : cut)
            if (!TakeWhole(p, (size_t)(first + k - 1), std::string(blocks[k].shvname.strptr, blocks[k].shvname.strlength)))
                return false;
    }
    return true;
}

int FetchTextElements(DoVidoageContext *ctx, const std::string &stem, int count, char ***out, bool c_strings)
{
    PackedArray p;
    p.used = sizeof(char *) * (size_t)count;
    if (!p.reserve((size_t)count * 12)) return -1;   /* texts of about 11 bytes; more grows the block */
    bool traced = ctx->run_flags & (RXRUN_CALLTRACE | RXRUN_INTERNAL);
    if (!(traced ? FetchTraced(ctx, stem, count, p) : FetchBatched(stem, count, p))) return -1;
    if (c_strings && p.first_nul) {
        const char *function = CurrentFunction(ctx);
        RxReportError(ctx, function, "*ERROR* Element %d of stem \"%s\" holds a NUL byte in call to \"%s\".\n",
                      p.first_nul, stem.c_str(), function);
        return -1;
    }
    *out = p.adopt(ctx, count);
    return count;
}

int StemToTexts(DoVidoageContext *ctx, PRXSTRING stem, char ***out, bool c_strings, int limit = INT_MAX)
{
    std::string name = ArgText(stem);
    if (!IsStemName(name)) {
        RxReportError(ctx, CurrentFunction(ctx), "*ERROR* Invalid stem value of \"%s\" in call to \"%s\".\n",
                      name.c_str(), CurrentFunction(ctx));
        return -1;
    }
    int count = StemCount(ctx, name);
    if (count > limit) count = std::max(limit, 0);
    if (count <= 0) {
        if (count == 0) *out = nullptr;
        return count;
    }
    return FetchTextElements(ctx, name, count, out, c_strings);
}

}  // namespace

int RxStemToCharArray(DoVidoageContext *ctx, PRXSTRING stem, char ***out)
{
    return StemToTexts(ctx, stem, out, false);
}

int RxStemToCharArrayUpTo(DoVidoageContext *ctx, PRXSTRING stem, int limit, char ***out)
{
    return StemToTexts(ctx, stem, out, false, limit);
}

int RxStemToCStringArray(DoVidoageContext *ctx, PRXSTRING stem, char ***out)
{
    return StemToTexts(ctx, stem, out, true);
}

int RxStemToIntArray(DoVidoageContext *ctx, PRXSTRING stem, int32_t **out)
{
    return StemToNumbers(ctx, stem, out);
}

int RxStemToShortArray(DoVidoageContext *ctx, PRXSTRING stem, int16_t **out)
{
    return StemToNumbers(ctx, stem, out);
}

void RxFreeArray(DoVidoageContext *ctx, void *array, int)
{
    if (array && ctx) ctx->release(ctx, array);
}
