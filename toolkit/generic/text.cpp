/*
 * text.cpp - the text helpers: UTF-8 checked and repaired without any
 * platform library.
 *
 * A character is valid UTF-8 as RFC 3629 has it: the shortest form, no
 * surrogate halves, nothing above U+10FFFF.  A repair keeps every valid
 * character and writes U+FFFD for each byte that is not part of one.
 */
#include "toolkit.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

/* The length of the valid character at p (at most n bytes there), or 0. */
size_t char_length(const unsigned char *p, size_t n)
{
    unsigned char c = p[0];
    if (c < 0x80) return 1;
    size_t len;
    unsigned char low = 0x80, high = 0xBF;   /* the allowed range of the second byte */
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) low = 0xA0;           /* shortest form */
        if (c == 0xED) high = 0x9F;          /* no surrogates */
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) low = 0x90;           /* shortest form */
        if (c == 0xF4) high = 0x8F;          /* up to U+10FFFF */
    } else {
        return 0;
    }
    if (n < len || p[1] < low || p[1] > high) return 0;
    for (size_t i = 2; i < len; ++i)
        if ((p[i] & 0xC0) != 0x80) return 0;
    return len;
}

/* The length of the valid beginning of s (n bytes).  Runs of ASCII go
   eight bytes at a time. */
size_t valid_prefix(const unsigned char *s, size_t n)
{
    size_t i = 0;
    while (i < n) {
        uint64_t word;
        while (i + sizeof word <= n) {
            memcpy(&word, s + i, sizeof word);
            if (word & 0x8080808080808080ull) break;
            i += sizeof word;
        }
        if (i >= n) break;
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        size_t k = char_length(s + i, n - i);
        if (!k) break;
        i += k;
    }
    return i;
}

}  // namespace

namespace dwi {

const char *valid_utf8(const char *text, std::string &spare)
{
    size_t n = text ? strlen(text) : 0;
    return valid_utf8(text, &n, spare);
}

const char *valid_utf8(const char *text, size_t *length, std::string &spare)
{
    if (!text) {
        *length = 0;
        return "";
    }
    const unsigned char *s = (const unsigned char *)text;
    size_t n = *length;
    size_t i = valid_prefix(s, n);
    if (i == n) return text;
    spare.assign(text, i);
    while (i < n) {
        spare += "\xEF\xBF\xBD";             /* U+FFFD for the byte at i */
        ++i;
        size_t k = valid_prefix(s + i, n - i);
        spare.append(text + i, k);
        i += k;
    }
    *length = spare.size();
    return spare.c_str();
}

char *dup_text(const char *s)
{
    if (!s) s = "";
    size_t n = strlen(s) + 1;
    char *copy = static_cast<char *>(malloc(n));
    if (!copy) throw std::bad_alloc();
    memcpy(copy, s, n);
    return copy;
}

}  // namespace dwi

std::string dwi::mnemonic_of(const char *label)
{
    std::string out;
    for (const char *p = label ? label : ""; *p; p++) {
        if (*p == '~') out += '_';
        else if (*p == '_') out += "__";
        else out += *p;
    }
    return out;
}

std::string dwi::plain_of(const char *marked)
{
    std::string out;
    for (const char *p = marked ? marked : ""; *p; p++) {
        if (*p != '_') out += *p;
        else if (p[1] == '_') out += *++p;
        else out += '~';
    }
    return out;
}
