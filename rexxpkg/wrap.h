/*
 * wrap.h - the body of a package function that only converts its arguments,
 * makes one toolkit call and hands back the toolkit's result.
 *
 *     ROW(DW_window_show, wrap<dw_window_show>, 1, 1),
 *
 * The REXX arguments are taken in the order of the toolkit function's
 * parameters, strictly from left to right, stopping at the first refusal.
 * Each parameter type picks its converter:
 *
 *     uint32_t (HWND, HICN, ...)  handle      RxStrToULong
 *     unsigned long               ulong_      RxStrToULong
 *     long                        long_       RxStrToLong
 *     int                         int_        RxStrToInt
 *     double, float               double_     RxStrToDouble (narrowed for float)
 *     const char *                text        "" when omitted or empty
 *
 * and the result type picks the result: void the empty string, int and long
 * "%ld", uint32_t and unsigned long "%lu", float and double "%f", const
 * char * the text ("" for none), char * the text, which is then released
 * with free (texts the toolkit hands out are the caller's, from malloc:
 * its dw_free is free).
 * wrap_empty<> makes the call but ignores what the toolkit returns;
 * wrap_uint<> takes the second argument as "unsigned int" (RxStrToUInt);
 * wrap_names<F, args(...)> takes the text arguments at the positions given
 * as C strings (Call::c_string: a file name, a URL; refused with a NUL).
 */
#ifndef VANTEL_WRAP_H
#define VANTEL_WRAP_H

#include "rxcall.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

namespace wrapping {

template <typename T> struct Arg;
template <> struct Arg<uint32_t> {
    static bool get(Call &c, ULONG i, uint32_t *v) { return c.handle(i, v); }
};
template <> struct Arg<unsigned long> {
    static bool get(Call &c, ULONG i, unsigned long *v) { return c.ulong_(i, v); }
};
template <> struct Arg<long> {
    static bool get(Call &c, ULONG i, long *v) { return c.long_(i, v); }
};
template <> struct Arg<int> {
    static bool get(Call &c, ULONG i, int *v) { return c.int_(i, v); }
};
template <> struct Arg<double> {
    static bool get(Call &c, ULONG i, double *v) { return c.double_(i, v); }
};
template <> struct Arg<float> {
    static bool get(Call &c, ULONG i, float *v)
    {
        double d;
        if (!c.double_(i, &d)) return false;
        *v = (float)d;
        return true;
    }
};
template <> struct Arg<const char *> {
    static bool get(Call &c, ULONG i, const char **v) { *v = c.text(i); return true; }
};

inline int put(Call &c, int v) { return c.number(v); }
inline int put(Call &c, long v) { return c.number(v); }
inline int put(Call &c, uint32_t v) { return c.unumber(v); }
inline int put(Call &c, unsigned long v) { return c.unumber(v); }
inline int put(Call &c, float v) { return c.dbl(v); }
inline int put(Call &c, double v) { return c.dbl(v); }
inline int put(Call &c, const char *v) { return c.string(v); }
inline int put(Call &c, char *v)
{
    int rc = c.string(v);
    free(v);
    return rc;
}

/* Argument i, with the "unsigned int" converter where i is AsUint (an
   unsigned int parameter is a uint32_t and would convert as a handle), and
   as a C string where bit i of Names is set. */
template <size_t AsUint, unsigned Names, typename T>
bool get(Call &c, ULONG i, T *v)
{
    if constexpr (std::is_same_v<T, unsigned int>)
        if (i == AsUint) return c.uint_(i, v);
    if constexpr (std::is_same_v<T, const char *>)
        if (Names & (1u << i)) return c.c_string(i, v);
    return Arg<T>::get(c, i, v);
}

template <bool Discard, size_t AsUint, unsigned Names, typename R, typename... A, size_t... I>
int invoke(Call &c, R (*f)(A...), std::index_sequence<I...>)
{
    std::tuple<std::decay_t<A>...> v{};
    /* the fold runs left to right and stops at the first refusal */
    if (!(get<AsUint, Names>(c, I + 1, &std::get<I>(v)) && ...)) return 1;
    if constexpr (std::is_void_v<R> || Discard) {
        std::apply(f, v);
        return c.empty();
    } else {
        return put(c, std::apply(f, v));
    }
}

template <typename R, typename... A>
constexpr size_t arity(R (*)(A...)) { return sizeof...(A); }

}  // namespace wrapping

template <auto F>
int wrap(Call &c)
{
    return wrapping::invoke<false, 0, 0>(c, F, std::make_index_sequence<wrapping::arity(F)>{});
}

template <auto F>
int wrap_empty(Call &c)
{
    return wrapping::invoke<true, 0, 0>(c, F, std::make_index_sequence<wrapping::arity(F)>{});
}

/* wrap<> whose second argument (an index, a position, a page) goes through
   the "unsigned int" converter. */
template <auto F>
int wrap_uint(Call &c)
{
    return wrapping::invoke<false, 2, 0>(c, F, std::make_index_sequence<wrapping::arity(F)>{});
}

/* The argument positions (from 1) of a wrap_names<> row. */
template <typename... P>
constexpr unsigned args(P... positions) { return ((1u << positions) | ... | 0u); }

/* wrap<> whose text arguments at the positions in Names are C strings. */
template <auto F, unsigned Names>
int wrap_names(Call &c)
{
    return wrapping::invoke<false, 0, Names>(c, F, std::make_index_sequence<wrapping::arity(F)>{});
}

#endif
