/*
 * oom_test.cpp - an allocation that fails inside a package function, in
 * the package's own code or in the toolkit, ends that call with the report
 * "*ERROR* Out of memory." and the failure return; nothing unwinds into the
 * interpreter, and the next call works again.
 *
 * This program replaces the global operator new: while `failing` is set,
 * every allocation through it throws std::bad_alloc.
 */
#include "package/functable.h"
#include "rexxpkg/pkgframe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {
bool failing = false;
}

void *operator new(size_t n)
{
    if (failing) throw std::bad_alloc();
    void *p = malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
/* Not inlined: where GCC inlines them into a caller it sees its own
   idea of operator new paired with free() and warns of a mismatch. */
__attribute__((noinline)) void operator delete(void *p) noexcept { free(p); }
__attribute__((noinline)) void operator delete(void *p, size_t) noexcept { free(p); }

namespace {

RexxFunctionHandler *Handler(const char *upper)
{
    for (const RxFunctionTableEntry *f = FunctionTable(); f->upper_name; ++f)
        if (strcmp(f->upper_name, upper) == 0) return f->handler;
    return nullptr;
}

struct Outcome {
    APIRET rc;
    std::string result;
    std::string trace;
};

/* Calls the package function with the given arguments; allocations fail
   during the call when fail is set.  The trace destination is a file of
   its own for the call. */
Outcome Call(const char *upper, std::initializer_list<const char *> args, bool fail)
{
    DoVidoageContext *ctx = GetDoVidoageContext();
    FILE *trace = tmpfile();
    ctx->trace = trace;
    ctx->run_flags = 0;
    RXSTRING argv[8];
    ULONG argc = 0;
    for (const char *a : args) {
        argv[argc].strptr = const_cast<char *>(a);
        argv[argc].strlength = strlen(a);
        ++argc;
    }
    char buffer[256];
    RXSTRING result = {sizeof buffer, buffer};
    RexxFunctionHandler *h = Handler(upper);
    EXPECT_NE(h, nullptr) << upper;
    failing = fail;
    APIRET rc = h ? h(upper, argc, argv, "", &result) : 99;
    failing = false;
    Outcome out{rc, std::string(result.strptr ? result.strptr : "", result.strptr ? result.strlength : 0), ""};
    rewind(trace);
    for (int ch; (ch = fgetc(trace)) != EOF;) out.trace += (char)ch;
    ctx->trace = stderr;
    fclose(trace);
    return out;
}

const char *report_of(const char *upper)
{
    static std::string line;
    line = std::string(">>>> Calling ") + upper + "(*ERROR* Out of memory.) from thread 0\n";
    return line.c_str();
}

/* The package's own code: DW_Variable builds its answer in a std::string. */
TEST(OutOfMemory, PackageCodeReportsAndFails)
{
    Outcome o = Call("DW_VARIABLE", {"NOSUCH"}, true);
    EXPECT_EQ(o.rc, 1u);
    EXPECT_EQ(o.trace, report_of("DW_VARIABLE"));
    Outcome again = Call("DW_VARIABLE", {"NOSUCH"}, false);
    EXPECT_EQ(again.rc, 0u);
    EXPECT_EQ(again.result, "ERROR: Invalid variable; NOSUCH");
    EXPECT_EQ(again.trace, "");
}

/* The toolkit's code: a list box keeps its rows in a vector. */
TEST(OutOfMemory, ToolkitCodeReportsAndFails)
{
    if (Call("DW_INIT", {}, false).result != "0") GTEST_SKIP() << "no display";
    std::string lb = Call("DW_LISTBOX_NEW", {"1", "0"}, false).result;
    ASSERT_NE(lb, "0");
    Outcome o = Call("DW_LISTBOX_APPEND", {lb.c_str(), "row"}, true);
    EXPECT_EQ(o.rc, 1u);
    EXPECT_EQ(o.trace, report_of("DW_LISTBOX_APPEND"));
    EXPECT_EQ(Call("DW_LISTBOX_COUNT", {lb.c_str()}, false).result, "0");
    EXPECT_EQ(Call("DW_LISTBOX_APPEND", {lb.c_str(), "row"}, false).rc, 0u);
    EXPECT_EQ(Call("DW_LISTBOX_COUNT", {lb.c_str()}, false).result, "1");
}

}  // namespace
