/*
 * framework_test.cpp - the package framework driven through the real
 * embedded Regina interpreter.
 *
 * Each case runs an in-storage REXX program (RexxStart with an INSTORE
 * pair).  The programs call small test functions registered here, which in
 * turn call the framework exactly as a package function would:
 *   TCONV(converter, [text])     -> "rc value"
 *   TRET(kind, value)            -> the result set by the named result function
 *   TLONG(n)                     -> n bytes through RxReturnString
 *   TSTEM(kind, stem)            -> "count:e1,e2,..." or "-1"
 *   TSET(name, value) / TDROP(name) / TGET(name, [index]) / TGETNUM(name, [index])
 *   TNOP(...)                    -> "" (the entry step only)
 *   TCOUNT(min, max, ...)        -> RxCheckArgCount's verdict for the arguments after the first two
 *   TCONSTANTS()                 -> rows whose published variable holds the table value
 * Trace and report lines are captured from the context's trace destination.
 */
#include "host/getopt.h"
#include "rexxpkg/pkgframe.h"
#include "package/functable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

DoVidoageContext *Ctx() { return GetDoVidoageContext(); }

/* ---- capture of the trace destination ---- */

char *capture_buffer = nullptr;
// The stream from open_memstream stores into capture_buffer and capture_size when it is flushed or
// closed, so neither may be read while a capture is still running.
size_t capture_size = 0;

// Opens a memory stream and makes it the context's trace destination. The earlier destination is
// neither closed nor remembered, and a second start before StopCapture would lose the first
// buffer, so captures cannot be nested.
void StartCapture()
{
    Ctx()->trace = open_memstream(&capture_buffer, &capture_size);
}

// Ends a capture and returns everything written since StartCapture. The trace destination is set
// to stderr afterwards, whatever it was before the capture began.
std::string StopCapture()
{
    // Closing comes first because it flushes the stream and settles the final pointer and size.
    // The buffer itself survives the close and belongs to the caller, hence the free below.
    fclose(Ctx()->trace);
    std::string text(capture_buffer, capture_size);
    free(capture_buffer);
    capture_buffer = nullptr;
    Ctx()->trace = stderr;
    return text;
}

// Copies one script argument by its length, so embedded zero bytes survive. An argument past the
// end, an omitted one and an empty one all come back as "", so a test function that has to tell
// them apart looks at argc or strptr itself.
std::string Arg(ULONG argc, PRXSTRING argv, ULONG i)
{
    if (i >= argc || !argv[i].strptr) return "";
    return std::string(argv[i].strptr, argv[i].strlength);
}

// Runs the framework's entry step, which writes the call trace when that flag is on, and yields
// the context the test functions pass on. The stem is the same PACKAGE_STEM that the global set-up
// hands to InitDoVidoage.
DoVidoageContext *Enter(PCSZ name, ULONG argc, PRXSTRING argv)
{
    return RxEnterFunction(nullptr, nullptr, PACKAGE_STEM, name, argc, argv);
}

/* ---- test functions ---- */

std::string Fmt(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Fmt(const char *fmt, ...)
{
    // Longer output would be cut by vsnprintf, but the callers format one number each, and the
    // longest, an unsigned 64-bit value, has 20 digits.
    char text[128];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    return text;
}

// Converts one argument, stores the framework's return code through the last parameter and returns
// the target variable as text, whether or not the conversion succeeded.
typedef std::function<std::string(DoVidoageContext *, PRXSTRING, int *)> Converter;

// Maps the name a script passes to TCONV to the converter under test. Each target starts at 99, so
// the outcome shows what a refusal did to it: "-1 99" means the variable was left alone, while "-1
// 12" for Int "12x4" means the leading digits were stored before the refusal.
const std::map<std::string, Converter> converters = {
    {"ULong", [](DoVidoageContext *c, PRXSTRING a, int *rc) { unsigned long v = 99; *rc = RxStrToULong(c, a, &v); return Fmt("%lu", v); }},
    {"UInt", [](DoVidoageContext *c, PRXSTRING a, int *rc) { unsigned v = 99; *rc = RxStrToUInt(c, a, &v); return Fmt("%u", v); }},
    {"Long", [](DoVidoageContext *c, PRXSTRING a, int *rc) { long v = 99; *rc = RxStrToLong(c, a, &v); return Fmt("%ld", v); }},
    {"Int", [](DoVidoageContext *c, PRXSTRING a, int *rc) { int v = 99; *rc = RxStrToInt(c, a, &v); return Fmt("%d", v); }},
    {"Double", [](DoVidoageContext *c, PRXSTRING a, int *rc) { double v = 99; *rc = RxStrToDouble(c, a, &v); return Fmt("%g", v); }},
    {"Float", [](DoVidoageContext *c, PRXSTRING a, int *rc) { float v = 99; *rc = RxStrToFloat(c, a, &v); return Fmt("%g", (double)v); }},
    {"UINT64", [](DoVidoageContext *c, PRXSTRING a, int *rc) { uint64_t v = 99; *rc = RxStrToUINT64(c, a, &v); return Fmt("%llu", (unsigned long long)v); }},
    {"INT64", [](DoVidoageContext *c, PRXSTRING a, int *rc) { int64_t v = 99; *rc = RxStrToINT64(c, a, &v); return Fmt("%lld", (long long)v); }},
    {"UINT32", [](DoVidoageContext *c, PRXSTRING a, int *rc) { uint32_t v = 99; *rc = RxStrToUINT32(c, a, &v); return Fmt("%u", v); }},
    {"INT32", [](DoVidoageContext *c, PRXSTRING a, int *rc) { int32_t v = 99; *rc = RxStrToINT32(c, a, &v); return Fmt("%d", v); }},
    {"UINT16", [](DoVidoageContext *c, PRXSTRING a, int *rc) { uint16_t v = 99; *rc = RxStrToUINT16(c, a, &v); return Fmt("%u", v); }},
    {"INT16", [](DoVidoageContext *c, PRXSTRING a, int *rc) { int16_t v = 99; *rc = RxStrToINT16(c, a, &v); return Fmt("%d", v); }},
    {"UINT8", [](DoVidoageContext *c, PRXSTRING a, int *rc) { uint8_t v = 99; *rc = RxStrToUINT8(c, a, &v); return Fmt("%u", v); }},
    {"INT8", [](DoVidoageContext *c, PRXSTRING a, int *rc) { int8_t v = 99; *rc = RxStrToINT8(c, a, &v); return Fmt("%d", v); }},
    {"LongLong", [](DoVidoageContext *c, PRXSTRING a, int *rc) { long v = 99; *rc = RxStrToLongLong(c, a, &v); return Fmt("%ld", v); }},
    {"Bool", [](DoVidoageContext *c, PRXSTRING a, int *rc) { int v = 99; *rc = RxStrToBool(c, a, &v); return Fmt("%d", v); }},
    {"Byte", [](DoVidoageContext *c, PRXSTRING a, int *rc) { int64_t v = 99; *rc = RxStrToRange(c, a, "byte", 0, 255, &v); return Fmt("%lld", (long long)v); }},
    {"Bits", [](DoVidoageContext *c, PRXSTRING a, int *rc) { int64_t v = 99; *rc = RxStrToRange(c, a, "long", INT32_MIN, UINT32_MAX, &v); return Fmt("%lld", (long long)v); }},
};

// Passed when the script gave no such argument. The null strptr is what marks it as omitted, as
// opposed to an empty string, which has a pointer and length 0.
RXSTRING omitted = {0, nullptr};

// Looks up the converter named by the first argument, applies it to the second and returns "rc
// value". An unknown name returns 1 from the handler, which the interpreter treats as a failed
// call, so a misspelt table row surfaces as an error and not as a wrong value.
APIRET APIENTRY TConv(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = Enter(name, argc, argv);
    auto it = converters.find(Arg(argc, argv, 0));
    if (it == converters.end()) return 1;
    int rc = 0;
    std::string value = it->second(ctx, argc > 1 ? &argv[1] : &omitted, &rc);
    // The result goes out with a null context, so the exit trace that a context can produce
    // (compare the Number and NumberNoContext rows) does not mix with what is being tested.
    return RxReturnString(nullptr, result, (std::to_string(rc) + " " + value).c_str());
}

// Set by TRet and TLong and read by a test right after the run, so it describes the latest of
// those calls and is overwritten by the next one.
bool last_result_moved = false;   /* the last TRET/TLONG result left the supplied buffer */

// Picks a result function by name and feeds it the second argument converted to the C type that
// function takes. The casts are part of the test: UINT32 and Unsigned receive the low bits of v,
// while INT16 and its narrow relatives receive a plain int and have to narrow it themselves, as
// with 70000 giving 4464 (70000 - 65536).
APIRET APIENTRY TRet(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = Enter(name, argc, argv);
    std::string kind = Arg(argc, argv, 0);
    std::string text = Arg(argc, argv, 1);
    // strtoll stops at the largest signed 64-bit value, so the UINT64 branch parses the text again
    // with strtoull. Double and Float likewise start from the text and not from v.
    long long v = strtoll(text.c_str(), nullptr, 10);
    // Remembered before the call, because the result function may replace strptr with a larger
    // block and the comparison at the end needs the original address.
    char *supplied = result->strptr;
    int rc;
    if (kind == "Number") rc = RxReturnNumber(ctx, result, (long)v);
    else if (kind == "NumberNoContext") rc = RxReturnNumber(nullptr, result, (long)v);
    else if (kind == "Unsigned") rc = RxReturnUnsignedNumber(ctx, result, (unsigned long)v);
    else if (kind == "Pointer") rc = RxReturnPointer(ctx, result, v ? (const void *)(intptr_t)v : nullptr);
    else if (kind == "Double") rc = RxReturnDouble(ctx, result, strtod(text.c_str(), nullptr));
    else if (kind == "Float") rc = RxReturnFloat(ctx, result, strtof(text.c_str(), nullptr));
    else if (kind == "INT64") rc = RxReturnINT64(ctx, result, (int64_t)v);
    else if (kind == "UINT64") rc = RxReturnUINT64(ctx, result, strtoull(text.c_str(), nullptr, 10));
    else if (kind == "INT32") rc = RxReturnINT32(ctx, result, (int32_t)v);
    else if (kind == "UINT32") rc = RxReturnUINT32(ctx, result, (uint32_t)v);
    else if (kind == "INT16") rc = RxReturnINT16(ctx, result, (int)v);
    else if (kind == "UINT16") rc = RxReturnUINT16(ctx, result, (int)v);
    else if (kind == "INT8") rc = RxReturnINT8(ctx, result, (int)v);
    else if (kind == "UINT8") rc = RxReturnUINT8(ctx, result, (int)v);
    else if (kind == "LongLong") rc = RxReturnLongLong(ctx, result, (long)v);
    else if (kind == "String") rc = RxReturnString(ctx, result, text.c_str());
    else if (kind == "NullString") rc = RxReturnString(ctx, result, nullptr);
    else if (kind == "Data") rc = RxReturnDataAndFree(ctx, result, text.data(), text.size(), 0);
    else if (kind == "Free") {
        // The copy comes from the interpreter's allocator because the flag 1 below hands it over
        // to the result function. It must not be touched or released here after that call. The
        // extra byte carries the terminating zero.
        char *copy = (char *)RexxAllocateMemory((ULONG)text.size() + 1);
        memcpy(copy, text.c_str(), text.size() + 1);
        rc = RxReturnStringAndFree(ctx, result, copy, 1);
    } else if (kind == "Filled" || kind == "Hex") {
        // These two functions work on a result that is already in place, so the text is written
        // straight into the supplied buffer. The copy is capped at 256 bytes, the size of that
        // buffer.
        size_t n = text.size() < 256 ? text.size() : 256;
        memcpy(result->strptr, text.data(), n);
        result->strlength = (ULONG)n;
        rc = kind == "Filled" ? RxReturn(ctx, result) : RxReturnHex(ctx, result);
    } else return 1;
    last_result_moved = result->strptr != supplied;
    return (APIRET)rc;
}

// Builds a string of n letters x and returns it through RxReturnString, so a test can ask for a
// result of an exact length and then look at last_result_moved to see which side of the buffer
// limit it fell on.
APIRET APIENTRY TLong(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = Enter(name, argc, argv);
    std::string text((size_t)atoi(Arg(argc, argv, 0).c_str()), 'x');
    char *supplied = result->strptr;
    int rc = RxReturnString(ctx, result, text.c_str());
    last_result_moved = result->strptr != supplied;
    return (APIRET)rc;
}

// Reads a stem into a C array and joins the elements with commas behind the count. A failure gives
// "-1" and an empty stem gives "0:", so the two stay distinct. A kind other than char or int is
// read as short.
APIRET APIENTRY TStem(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = Enter(name, argc, argv);
    std::string kind = Arg(argc, argv, 0);
    PRXSTRING stem = argc > 1 ? &argv[1] : &omitted;
    std::string out;
    int n;
    if (kind == "char") {
        char **array = nullptr;
        n = RxStemToCharArray(ctx, stem, &array);
        for (int i = 0; i < n; ++i) out += (i ? "," : "") + std::string(array[i]);
        // The array of strings is released with its element count because each element is a block
        // of its own. The numeric arrays below are single blocks and pass 0. None of them is
        // released for a count of 0 or -1.
        if (n > 0) RxFreeArray(ctx, array, n);
    } else if (kind == "int") {
        int32_t *array = nullptr;
        n = RxStemToIntArray(ctx, stem, &array);
        for (int i = 0; i < n; ++i) out += (i ? "," : "") + std::to_string(array[i]);
        if (n > 0) RxFreeArray(ctx, array, 0);
    } else {
        int16_t *array = nullptr;
        n = RxStemToShortArray(ctx, stem, &array);
        for (int i = 0; i < n; ++i) out += (i ? "," : "") + std::to_string(array[i]);
        if (n > 0) RxFreeArray(ctx, array, 0);
    }
    std::string text = n < 0 ? "-1" : std::to_string(n) + ":" + out;
    return RxReturnString(nullptr, result, text.c_str());
}

// SetRexxVariable is given a writable buffer and changes the name in place, so a test that sets
// 'lower' finds "LOWER" here.
std::string last_set_name;   /* the caller's name text after SetRexxVariable */

// Sets a variable of the calling program and returns the framework's code as the result. An
// omitted value is passed as a null pointer with size 0, while an empty string is passed as a real
// pointer with size 0, so both forms are exercised.
APIRET APIENTRY TSet(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = Enter(name, argc, argv);
    std::string var = Arg(argc, argv, 0), value = Arg(argc, argv, 1);
    int rc = SetRexxVariable(ctx, &var[0], var.size(), argc > 1 && argv[1].strptr ? value.data() : nullptr,
                             value.size());
    last_set_name = var;
    return RxReturnNumber(nullptr, result, rc);
}

// Drops a variable of the calling program. The name is a local writable copy, as in TSet, so the
// script's own argument text is not altered.
APIRET APIENTRY TDrop(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = Enter(name, argc, argv);
    std::string var = Arg(argc, argv, 0);
    return RxReturnNumber(nullptr, result, DropRexxVariable(ctx, &var[0], var.size()));
}

// Fetches a variable and shows it in brackets, so that an existing empty value, "[]", differs from
// a missing variable, "(none)". An index is added to the name: 'items.' with 12 reads items.12.
// Index -1 stands for the name as it is.
APIRET APIENTRY TGet(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = Enter(name, argc, argv);
    int index = argc > 1 ? atoi(Arg(argc, argv, 1).c_str()) : -1;
    RXSTRING value;
    if (!GetRexxVariable(ctx, Arg(argc, argv, 0).c_str(), &value, index))
        return RxReturnString(nullptr, result, "(none)");
    // The fetched text is a block owned by the context. It is copied by length first and then
    // released, and value.strptr must not be used after that.
    std::string text(value.strptr, value.strlength);
    ctx->release(ctx, value.strptr);
    return RxReturnString(nullptr, result, ("[" + text + "]").c_str());
}

// Numeric counterpart of TGet. A null return means that no number was obtained, and the starting
// value 99 shows whether the target was written: an empty variable gives "ok 0", which could not
// be told from an untouched target if that started at 0.
APIRET APIENTRY TGetNum(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = Enter(name, argc, argv);
    int index = argc > 1 ? atoi(Arg(argc, argv, 1).c_str()) : -1;
    int value = 99;
    int *got = GetRexxVariableNumber(ctx, Arg(argc, argv, 0).c_str(), &value, index);
    return RxReturnString(nullptr, result, ((got ? "ok " : "none ") + std::to_string(value)).c_str());
}

// Does nothing beyond the entry step. Its result is returned with a null context, so a call trace
// of it holds the entry lines and no exit line.
APIRET APIENTRY TNop(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    Enter(name, argc, argv);
    return RxReturnString(nullptr, result, "");
}

// Applies RxCheckArgCount to the arguments that follow min and max. TCOUNT(1, 1, 'a') arrives with
// argc 3 and is judged as one argument. Scripts have to pass both limits, since argc is unsigned
// and the subtraction relies on there being at least two.
APIRET APIENTRY TCount(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = Enter(name, argc, argv);
    int min = atoi(Arg(argc, argv, 0).c_str()), max = atoi(Arg(argc, argv, 1).c_str());
    return RxReturnNumber(nullptr, result, RxCheckArgCount(ctx, name, argc - 2, min, max));
}

// Text form of a table row, for comparison with the published variable. Type 1 rows hold a string
// and other rows are compared through their integer field.
std::string ConstantValue(const RxConstantEntry &row)
{
    if (row.type == 1) return row.text;
    return std::to_string(row.number);
}

// Publishes the package table into the variables of the running program, reads each one back and
// counts the equal ones. A missing variable and a wrong value both lower the count, so the result
// equals the number of rows only if the whole table arrived. It needs a running program, because
// the variables live in that program's pool.
APIRET APIENTRY TConstants(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = Enter(name, argc, argv);
    SetPackageConstants(ctx, RxPackageConstants, 0);
    int matching = 0;
    for (const RxConstantEntry *row = RxPackageConstants; row->name; ++row) {
        RXSTRING value;
        // The prefix is taken from the context at the time of the call, so the lookup follows
        // whatever prefix the publishing step has just used.
        std::string var = std::string(ctx->constant_prefix) + row->name;
        if (!GetRexxVariable(ctx, var.c_str(), &value, -1)) continue;
        if (std::string(value.strptr, value.strlength) == ConstantValue(*row)) ++matching;
        ctx->release(ctx, value.strptr);
    }
    return RxReturnNumber(nullptr, result, matching);
}

// Prepares the shared context once, before the first test: initialisation, then the constant
// table, then the functions the scripts call. The tests share this one context, which is why those
// that change its prefix, flags or trace destination put them back.
struct Environment : ::testing::Environment {
    void SetUp() override
    {
        ASSERT_NE(GetDoVidoageContext(), nullptr);
        int rc = -1;
        // InitDoVidoage adds the bits of this variable to the run flags, so a value inherited from
        // the shell would switch tracing on and spoil the expected output.
        unsetenv("VANTEL_DEBUG");
        InitDoVidoage(Ctx(), nullptr, PACKAGE_STEM, &rc);
        RxUsePackageConstants(RxPackageConstants);   /* what the package initialiser does first */
        const struct { const char *name; RexxFunctionHandler *fn; } functions[] = {
            {"TCONV", TConv}, {"TRET", TRet}, {"TLONG", TLong}, {"TSTEM", TStem}, {"TSET", TSet},
            {"TDROP", TDrop}, {"TGET", TGet}, {"TGETNUM", TGetNum}, {"TNOP", TNop}, {"TCOUNT", TCount},
            {"TCONSTANTS", TConstants},
        };
        for (const auto &f : functions) RexxRegisterFunctionExe(f.name, f.fn);
    }
};

// The variable exists for its initialiser, which registers the environment before main runs the
// tests. Googletest owns the object from then on, so it must not be deleted here.
const ::testing::Environment *const environment = ::testing::AddGlobalTestEnvironment(new Environment);

/* Runs an in-storage program; its result string, or "ERROR n" when the
   interpreter reports a failure. */
std::string RunRexx(const std::string &program)
{
    // The first entry is the source text and the second receives the interpreter's prepared form
    // of it. Starting the second as null makes the interpreter allocate that image, which is why
    // it is freed after the run.
    RXSTRING instore[2];
    instore[0].strptr = const_cast<char *>(program.data());
    instore[0].strlength = program.size();
    instore[1].strptr = nullptr;
    instore[1].strlength = 0;
    char buffer[256];
    // The interpreter may answer in this 256-byte buffer or replace strptr with memory of its own
    // when the result is longer. The text is copied first, and the block is freed only if the
    // pointer no longer refers to buffer.
    RXSTRING result = {sizeof buffer, buffer};
    SHORT rc = 0;
    APIRET status = RexxStart(0, nullptr, "framework_test", instore, nullptr, RXCOMMAND, nullptr, &rc, &result);
    if (instore[1].strptr) RexxFreeMemory(instore[1].strptr);
    std::string text = result.strptr ? std::string(result.strptr, result.strlength) : "";
    if (result.strptr && result.strptr != buffer) RexxFreeMemory(result.strptr);
    // APIRET is unsigned, so the cast to LONG brings back the sign of a negative interpreter error
    // before it is printed.
    if ((LONG)status != 0) return "ERROR " + std::to_string((long)(LONG)status);
    return text;
}

/* Runs a program with run flags set, capturing the trace destination. */
std::string RunTraced(const std::string &program, uint32_t flags, std::string *trace)
{
    // The given flags replace the current ones for this run instead of being added, so a case with
    // flags 0 is silent apart from error reports. The earlier flags are restored once the capture
    // has ended.
    uint32_t saved = Ctx()->run_flags;
    Ctx()->run_flags = flags;
    StartCapture();
    std::string out = RunRexx(program);
    *trace = StopCapture();
    Ctx()->run_flags = saved;
    return out;
}

// Builds the line the framework writes for a report. The parameter messages end in their own
// newline, which falls inside the parentheses, so in the output the closing ") from thread 0"
// stands at the start of the next line.
std::string Report(const std::string &function, const std::string &message)
{
    return ">>>> Calling " + function + "(" + message + ") from thread 0\n";
}

/* ---- converters ---- */

struct ConversionCase {
    // Key into the converters map.
    const char *converter;
    const char *text;       /* nullptr: argument omitted */
    const char *outcome;    /* "rc value" */
    const char *refused;    /* offending text in the report; nullptr: no report */
    const char *type;       /* type word of the report */
};

// Integer forms other than the ranges wrap to their width: ULong "1E20" gives 1661992960, which is
// 10^20 modulo 2^32, and INT8 "200" gives -56. On a refusal ULong, UInt, Bool, the floating forms
// and the ranges leave the target at 99, while Int, Long, LongLong and the fixed-width forms
// tested store the leading digits. Double differs in accepting trailing text ("2.5e3x" is 2500)
// and refusing an empty argument, which the integer forms read as 0.
const ConversionCase conversion_cases[] = {
    {"ULong", "", "0 0", nullptr, nullptr},
    {"ULong", nullptr, "0 0", nullptr, nullptr},
    {"ULong", "123", "0 123", nullptr, nullptr},
    {"ULong", "-1", "-1 99", "-1", "unsigned long"},
    {"ULong", "4294967295", "0 4294967295", nullptr, nullptr},
    {"ULong", "4294967296", "0 0", nullptr, nullptr},
    {"ULong", "12ab", "-1 99", "12ab", "unsigned long"},
    {"ULong", " 1", "0 1", nullptr, nullptr},
    {"UInt", "7", "0 7", nullptr, nullptr},
    {"UInt", "+7", "0 7", nullptr, nullptr},
    {"Int", "12x4", "-1 12", "12x4", "int"},
    {"Int", "-7", "0 -7", nullptr, nullptr},
    {"Int", "+7", "0 7", nullptr, nullptr},
    {"Int", "7-", "-1 7", "7-", "int"},
    {"Int", "--7", "-1 0", "--7", "int"},
    {"Int", " 7", "0 7", nullptr, nullptr},
    {"Int", "1.5", "-1 1", "1.5", "int"},
    {"Int", "+", "0 0", nullptr, nullptr},
    {"Int", "-", "0 0", nullptr, nullptr},
    {"Int", "", "0 0", nullptr, nullptr},
    {"Int", nullptr, "0 0", nullptr, nullptr},
    /* every whole number as REXX writes it, refused when it has a fraction
       (the report quotes the whole argument); unsigned ones refuse a
       negative value */
    {"ULong", "15.0", "0 15", nullptr, nullptr},
    {"ULong", "1E1", "0 10", nullptr, nullptr},
    {"ULong", " 4 ", "0 4", nullptr, nullptr},
    {"ULong", "\t4\t", "0 4", nullptr, nullptr},
    {"ULong", "+5", "0 5", nullptr, nullptr},
    {"ULong", "-0", "0 0", nullptr, nullptr},
    {"ULong", "- 0.000", "0 0", nullptr, nullptr},
    {"ULong", "1e+3", "0 1000", nullptr, nullptr},
    {"ULong", "1.5E1", "0 15", nullptr, nullptr},
    {"ULong", ".5e1", "0 5", nullptr, nullptr},
    {"ULong", "12.", "0 12", nullptr, nullptr},
    {"ULong", "250E-1", "0 25", nullptr, nullptr},
    {"ULong", "0E999999999", "0 0", nullptr, nullptr},
    {"ULong", "4294967295.000", "0 4294967295", nullptr, nullptr},
    {"ULong", "4294967296.0", "0 0", nullptr, nullptr},
    {"ULong", "1E20", "0 1661992960", nullptr, nullptr},
    {"ULong", "1E999999999", "0 0", nullptr, nullptr},
    {"ULong", "-5", "-1 99", "-5", "unsigned long"},
    {"ULong", "-1E1", "-1 99", "-1E1", "unsigned long"},
    {"ULong", "-1E70", "-1 99", "-1E70", "unsigned long"},
    {"ULong", ".3333333", "-1 99", ".3333333", "unsigned long"},
    {"ULong", "33.3333333", "-1 99", "33.3333333", "unsigned long"},
    {"ULong", "1E-1", "-1 99", "1E-1", "unsigned long"},
    {"ULong", "1.0000000001", "-1 99", "1.0000000001", "unsigned long"},
    {"ULong", "1E1000000000", "-1 99", "1E1000000000", "unsigned long"},
    {"ULong", "1E", "-1 99", "1E", "unsigned long"},
    {"ULong", ".", "-1 99", ".", "unsigned long"},
    {"ULong", " ", "-1 99", " ", "unsigned long"},
    {"ULong", "1 2", "-1 99", "1 2", "unsigned long"},
    {"ULong", "1 E1", "-1 99", "1 E1", "unsigned long"},
    {"ULong", "0x10", "-1 99", "0x10", "unsigned long"},
    {"UInt", "-0", "0 0", nullptr, nullptr},
    {"UInt", "3.0", "0 3", nullptr, nullptr},
    {"UInt", "-3.0", "-1 99", "-3.0", "unsigned int"},
    {"Int", "-1.5E1", "0 -15", nullptr, nullptr},
    {"Int", "- 4 ", "0 -4", nullptr, nullptr},
    {"Int", "+ 5", "0 5", nullptr, nullptr},
    {"Int", "10E-1", "0 1", nullptr, nullptr},
    {"Int", "-0", "0 0", nullptr, nullptr},
    {"Int", "2.5", "-1 2", "2.5", "int"},
    {"Int", "1e3x", "-1 1", "1e3x", "int"},
    {"Long", "-2147483648.0", "0 -2147483648", nullptr, nullptr},
    {"UINT64", "1.8446744073709551615E19", "0 18446744073709551615", nullptr, nullptr},
    {"INT64", "-9.223372036854775808E18", "0 -9223372036854775808", nullptr, nullptr},
    {"UINT32", "-15.0", "0 4294967281", nullptr, nullptr},
    {"INT8", "1E2", "0 100", nullptr, nullptr},
    {"Long", "-2147483648", "0 -2147483648", nullptr, nullptr},
    {"Long", "4294967295", "0 -1", nullptr, nullptr},
    {"Long", "9x", "-1 9", "9x", "long"},
    {"Double", "2.5e3x", "0 2500", nullptr, nullptr},
    {"Double", "", "-1 99", "", "double"},
    {"Double", nullptr, "-1 99", "", "double"},
    {"Double", "abc", "-1 99", "abc", "double"},
    {"Double", "0", "0 0", nullptr, nullptr},
    {"Double", "0.0", "0 0", nullptr, nullptr},
    {"Double", " -1.5", "0 -1.5", nullptr, nullptr},
    {"Double", "1e999", "0 inf", nullptr, nullptr},
    {"Double", "1e-400", "-1 99", "1e-400", "double"},
    {"Float", "0.25", "0 0.25", nullptr, nullptr},
    {"Float", "1e-50", "0 0", nullptr, nullptr},
    {"Float", "x", "-1 99", "x", "float"},
    {"UINT64", "18446744073709551615", "0 18446744073709551615", nullptr, nullptr},
    {"UINT64", "-1", "0 18446744073709551615", nullptr, nullptr},
    {"UINT64", "1z", "-1 1", "1z", "uint64"},
    {"INT64", "-9223372036854775808", "0 -9223372036854775808", nullptr, nullptr},
    {"INT64", "q", "-1 0", "q", "int64"},
    {"UINT32", "-1", "0 4294967295", nullptr, nullptr},
    {"UINT32", "4294967296", "0 0", nullptr, nullptr},
    {"INT32", "x", "-1 0", "x", "int32"},
    {"UINT16", "-1", "0 65535", nullptr, nullptr},
    {"INT16", "70000", "0 4464", nullptr, nullptr},
    {"INT16", "5.", "0 5", nullptr, nullptr},
    {"UINT8", "300", "0 44", nullptr, nullptr},
    {"INT8", "200", "0 -56", nullptr, nullptr},
    {"INT8", "2 ", "0 2", nullptr, nullptr},
    {"LongLong", "-5", "0 -5", nullptr, nullptr},
    {"LongLong", "5e", "-1 5", "5e", "long long"},
    /* a range is kept exactly: nothing wraps */
    {"Byte", "255", "0 255", nullptr, nullptr},
    {"Byte", "2.55E2", "0 255", nullptr, nullptr},
    {"Byte", "", "0 0", nullptr, nullptr},
    {"Byte", nullptr, "0 0", nullptr, nullptr},
    {"Byte", "-0", "0 0", nullptr, nullptr},
    {"Byte", "x", "-1 99", "x", "byte"},
    {"Byte", "0.5", "-1 99", "0.5", "byte"},
    {"Bits", "-2147483648", "0 -2147483648", nullptr, nullptr},
    {"Bits", "4294967295", "0 4294967295", nullptr, nullptr},
    {"Bits", " -5 ", "0 -5", nullptr, nullptr},
    {"Bool", "YES", "0 1", nullptr, nullptr},
    {"Bool", "y", "0 1", nullptr, nullptr},
    {"Bool", "on", "0 1", nullptr, nullptr},
    {"Bool", "1", "0 1", nullptr, nullptr},
    {"Bool", "off", "0 0", nullptr, nullptr},
    {"Bool", "N", "0 0", nullptr, nullptr},
    {"Bool", "0", "0 0", nullptr, nullptr},
    {"Bool", "Yes", "-1 99", "Yes", "bool"},
    {"Bool", "YE", "-1 99", "YE", "bool"},
    {"Bool", "", "-1 99", "", "bool"},
};

// Runs each row as a one-line program and checks both the outcome and the exact report. A row with
// a null text leaves the argument out of the call, while "" passes an empty one. The text is
// placed between single quotes, so a row must not contain one.
TEST(Converters, TableOfCases)
{
    for (const ConversionCase &c : conversion_cases) {
        std::string call = std::string("return TCONV('") + c.converter + "'" +
                           (c.text ? std::string(", '") + c.text + "'" : std::string()) + ")";
        std::string trace;
        std::string out = RunTraced(call, 0, &trace);
        SCOPED_TRACE(call);
        EXPECT_EQ(out, c.outcome);
        // Stays empty for accepted values, so an unexpected report on a successful conversion
        // fails the case as well.
        std::string expected;
        if (c.refused)
            expected = Report("TCONV", std::string("*ERROR* Invalid \"") + c.type + "\" value of \"" + c.refused +
                                           "\" in call to \"TCONV\".\n");
        EXPECT_EQ(trace, expected);
    }
}

// Well-formed numbers outside the limits get a message that names the range, unlike malformed
// text, and the target keeps its 99. The value 18446744073709551616 is 2^64: a check made after
// wrapping to 64 bits would see 0 and accept it. The same holds for 1E999999999, a multiple of
// 2^64.
TEST(Converters, RangeRefusalsNameTheRange)
{
    struct { const char *call; const char *value; const char *range; } cases[] = {
        {"TCONV('Byte', 256)", "256", "0 to 255"},
        {"TCONV('Byte', '-1')", "-1", "0 to 255"},
        {"TCONV('Byte', '1E999999999')", "1E999999999", "0 to 255"},
        {"TCONV('Bits', 4294967296)", "4294967296", "-2147483648 to 4294967295"},
        {"TCONV('Bits', '-2147483649')", "-2147483649", "-2147483648 to 4294967295"},
        {"TCONV('Bits', '18446744073709551616')", "18446744073709551616", "-2147483648 to 4294967295"},
    };
    for (const auto &c : cases) {
        std::string trace;
        std::string out = RunTraced(std::string("return ") + c.call, 0, &trace);
        SCOPED_TRACE(c.call);
        EXPECT_EQ(out, "-1 99");
        EXPECT_EQ(trace, Report("TCONV", std::string("*ERROR* Value \"") + c.value + "\" is outside " + c.range +
                                             " in call to \"TCONV\".\n"));
    }
}

/* ---- results ---- */

struct ResultCase {
    const char *kind;
    // Passed to TRET as text in single quotes, so it must not contain a quote itself.
    const char *value;
    const char *result;
    const char *exit_trace;   /* with run flag 2; nullptr: none */
};

// Numeric forms show their value in the exit trace, while the string and data forms give a length
// and an empty data part. A null pointer becomes an empty string, not "0". The Hex row returns
// "AB" unchanged and shows the bytes as 4142 in the trace alone. In the Data row "%s" has to come
// back untouched.
const ResultCase result_cases[] = {
    {"Number", "-5", "-5", "++ Exit TRET with value \"-5\" Length: 2\n"},
    {"NumberNoContext", "-5", "-5", nullptr},
    {"Unsigned", "4294967295", "4294967295", "++ Exit TRET with value \"4294967295\" Length: 10\n"},
    {"Pointer", "0", "", "++ Exit TRET with value \"\" Length: 0\n"},
    {"Pointer", "1234", "1234", "++ Exit TRET with value \"1234\" Length: 4\n"},
    {"Double", "2.5", "2.500000", "++ Exit TRET with value \"2.500000\" Length: 8\n"},
    {"Float", "0.5", "0.500000", "++ Exit TRET with value \"0.500000\" Length: 8\n"},
    {"INT64", "-9000000000", "-9000000000", "++ Exit TRET with value \"-9000000000\" Length: 11\n"},
    {"UINT64", "18446744073709551615", "18446744073709551615",
     "++ Exit TRET with value \"18446744073709551615\" Length: 20\n"},
    {"INT32", "-3", "-3", "++ Exit TRET with value \"-3\" Length: 2\n"},
    {"UINT32", "4294967295", "4294967295", "++ Exit TRET with value \"4294967295\" Length: 10\n"},
    {"INT16", "70000", "4464", "++ Exit TRET with value \"4464\" Length: 4\n"},
    {"UINT16", "-1", "65535", "++ Exit TRET with value \"65535\" Length: 5\n"},
    {"INT8", "200", "-56", "++ Exit TRET with value \"-56\" Length: 3\n"},
    {"UINT8", "300", "44", "++ Exit TRET with value \"44\" Length: 2\n"},
    {"LongLong", "-7", "-7", "++ Exit TRET with value \"-7\" Length: 2\n"},
    {"String", "abc", "abc", "++ Exit TRET with length: 3: Data: \n"},
    {"NullString", "", "", "++ Exit TRET with length: 0: Data: \n"},
    {"Data", "a%sb", "a%sb", "++ Exit TRET with length: 4: Data: \n"},
    {"Free", "freed", "freed", "++ Exit TRET with length: 5: Data: \n"},
    {"Filled", "pre", "pre", "++ Exit TRET with value \"pre\" Length: 3\n"},
    {"Hex", "AB", "AB", "++ Exit TRET with value \"4142\" Length: 2\n"},
};

// Each row runs twice. The first run, without flags, checks the result and that nothing is traced.
// The second, with call tracing, checks the trace: the entry step's lines for both arguments
// followed by the exit line, or by nothing when no context was passed.
TEST(Results, TableOfCases)
{
    for (const ResultCase &c : result_cases) {
        std::string call = std::string("return TRET('") + c.kind + "', '" + c.value + "')";
        SCOPED_TRACE(call);
        std::string trace;
        EXPECT_EQ(RunTraced(call, 0, &trace), c.result);
        EXPECT_EQ(trace, "");
        RunTraced(call, RXRUN_CALLTRACE, &trace);
        std::string entry = "++\n++ Call TRET from thread 0\n++   1: \"" + std::string(c.kind) + "\" Length: " +
                            std::to_string(strlen(c.kind)) + "\n++   2: \"" + c.value +
                            "\" Length: " + std::to_string(strlen(c.value)) + "\n";
        EXPECT_EQ(trace, entry + (c.exit_trace ? c.exit_trace : ""));
    }
}

/* The internal trace line of each numeric form: its name (an unsigned form
   carries its signed twin's) and the value as its conversion shows it. */
const struct {
    // The last member is a regular expression. The first traced argument is hexadecimal and varies
    // between runs, so it is matched by pattern, and parentheses and dots in the text have to be
    // escaped. Pointer 4660 is expected as 1234, because the trace prints it in hexadecimal
    // although the result is decimal.
    const char *kind, *value, *line;
} internal_trace_cases[] = {
    {"Number", "12", "RxReturnNumber\\([0-9a-f]+,12\\)"},
    {"Unsigned", "4294967295", "RxReturnUnsignedNumber\\([0-9a-f]+,4294967295\\)"},
    {"Pointer", "4660", "RxReturnPointer\\([0-9a-f]+,1234\\)"},
    {"Double", "-2.5", "RxReturnDouble\\([0-9a-f]+,-2\\.500000\\)"},
    {"Float", "0.5", "RxReturnFloat\\([0-9a-f]+,0\\.500000\\)"},
    {"INT64", "-9000000000", "RxReturnINT64\\([0-9a-f]+,-9000000000\\)"},
    {"UINT64", "18446744073709551615", "RxReturnUINT64\\([0-9a-f]+,18446744073709551615\\)"},
    {"INT32", "-3", "RxReturnINT32\\([0-9a-f]+,-3\\)"},
    {"UINT32", "4294967295", "RxReturnUINT32\\([0-9a-f]+,4294967295\\)"},
    {"INT16", "70000", "RxReturnINT16\\([0-9a-f]+,4464\\)"},
    {"UINT16", "-1", "RxReturnUINT16\\([0-9a-f]+,65535\\)"},
    {"INT8", "200", "RxReturnINT8\\([0-9a-f]+,-56\\)"},
    {"UINT8", "300", "RxReturnUINT8\\([0-9a-f]+,44\\)"},
    {"LongLong", "-7", "RxReturnLongLong\\([0-9a-f]+,-7\\)"},
};

// FullMatch has to cover the whole capture, so an additional line fails the case. The internal
// flag is set alone, which keeps the entry and exit lines out of the text being matched.
TEST(Results, InternalTraceLines)
{
    std::string trace;
    for (const auto &c : internal_trace_cases) {
        RunTraced(std::string("return TRET('") + c.kind + "', '" + c.value + "')", RXRUN_INTERNAL, &trace);
        EXPECT_TRUE(testing::internal::RE::FullMatch(trace, std::string(">>>> Call ") + c.line + " from thread 0\n"))
            << trace;
    }
    // A string result passes through two further functions, and each writes its own line, the
    // outer one first. Both show Free: 0, since the caller keeps its text.
    RunTraced("return TRET('String', 'hi')", RXRUN_INTERNAL, &trace);
    EXPECT_TRUE(testing::internal::RE::FullMatch(
        trace, ">>>> Call RxReturnStringAndFree\\([0-9a-f]+,\"hi\" Length: 2 Free: 0\\) from thread 0\n"
               ">>>> Call RxReturnDataAndFree\\([0-9a-f]+,\"hi\" Length: 2 Free: 0\\) from thread 0\n"))
        << trace;
}

// Pins the limit of the supplied buffer: 256 bytes stay in place and 257 are moved to another
// block. Each check of last_result_moved refers to the run just before it, so the order of these
// lines matters. In the last run verify returns 0 when all 5000 characters are x.
TEST(Results, BufferBoundary)
{
    EXPECT_EQ(RunRexx("return length(TLONG(256))"), "256");
    EXPECT_FALSE(last_result_moved);
    EXPECT_EQ(RunRexx("return length(TLONG(257))"), "257");
    EXPECT_TRUE(last_result_moved);
    EXPECT_EQ(RunRexx("r = TLONG(5000); return length(r) verify(r, 'x')"), "5000 0");
}

// 1e308 written in fixed notation has 309 digits before the point and 7 characters from the point
// on, 316 in all. That exceeds the 256-byte buffer, so the value has to be formatted elsewhere and
// returned whole.
TEST(Results, LargestDoubleIsNotCut)
{
    std::string out = RunRexx("return TRET('Double', '1e308')");
    EXPECT_EQ(out.size(), 316u);
    EXPECT_EQ(out.substr(0, 4), "1000");
    EXPECT_EQ(out.substr(309), ".000000");
    EXPECT_TRUE(last_result_moved);
}

TEST(Results, HexPicture)
{
    std::string trace;
    // One byte more than the picture shows. The trace is expected to hold 100 bytes as 200
    // hexadecimal digits, then "...", while the length still says 101.
    std::string bytes(101, 'A');
    RunTraced("return TRET('Hex', '" + bytes + "')", RXRUN_CALLTRACE, &trace);
    std::string digits;
    for (int i = 0; i < 100; ++i) digits += "41";
    EXPECT_NE(trace.find("++ Exit TRET with value \"" + digits + "...\" Length: 101\n"), std::string::npos) << trace;
}

/* ---- entry step, argument counts, reports ---- */

TEST(Frame, EntryTrace)
{
    std::string trace;
    // One character over the 60 that the entry trace prints of an argument. The trace cuts the
    // text but reports the full length of 61.
    std::string long_arg(61, 'z');
    // The two adjacent commas pass an omitted second argument. It still counts, so it gets its own
    // numbered line, "*No Value*". A call without arguments is written in the form with empty
    // parentheses and has no numbered lines.
    RunTraced("call TNOP 'a', , '" + long_arg + "'; call TNOP; return ''", RXRUN_CALLTRACE, &trace);
    EXPECT_EQ(trace, "++\n++ Call TNOP from thread 0\n"
                     "++   1: \"a\" Length: 1\n"
                     "++   2: *No Value*\n"
                     "++   3: \"" + std::string(60, 'z') + "\" Length: 61\n"
                     "++\n++ Call TNOP() from thread 0\n");
    RunTraced("call TNOP 'a'; return ''", 0, &trace);
    EXPECT_EQ(trace, "");
}

// The limits are the first two arguments of each call and are not counted. A maximum of 0 means no
// upper limit, as the call with five arguments shows, but the minimum still applies: TCOUNT(1, 0)
// is refused.
TEST(Frame, ArgumentCounts)
{
    struct { const char *call; const char *verdict; const char *report; } cases[] = {
        {"TCOUNT(2, 3, 'a')", "1", "*ERROR* Not enough parameters in call to \"TCOUNT\". Minimum 2\n"},
        {"TCOUNT(0, 2, 'a', 'b', 'c')", "1", "*ERROR* Too many parameters in call to \"TCOUNT\". Maximum 2\n"},
        {"TCOUNT(0, 0, 1, 2, 3, 4, 5)", "0", nullptr},
        {"TCOUNT(1, 1, 'a')", "0", nullptr},
        {"TCOUNT(1, 0)", "1", "*ERROR* Not enough parameters in call to \"TCOUNT\". Minimum 1\n"},
    };
    for (const auto &c : cases) {
        std::string trace;
        SCOPED_TRACE(c.call);
        EXPECT_EQ(RunTraced(std::string("return ") + c.call, 0, &trace), c.verdict);
        EXPECT_EQ(trace, c.report ? Report("TCOUNT", c.report) : "");
    }
}

// Calls the report and trace functions directly, without a program. Text that holds % sequences is
// passed as an argument of "%s" and has to appear letter for letter, and a null format gives empty
// parentheses.
TEST(Frame, ReportsAndTraceNeverUseTextAsFormat)
{
    StartCapture();
    RxReportError(Ctx(), "DW_x", "%s", "100% %s %n");
    RxReportError(Ctx(), "DW_y", nullptr);
    RxTrace(Ctx(), "DW_z", "%d", 1);           /* run flag 4 off: nothing */
    Ctx()->run_flags = RXRUN_INTERNAL;
    RxTrace(Ctx(), "DW_z", "%d", 1);
    Ctx()->run_flags = RXRUN_CALLTRACE;
    // RxExitFunction hands back the code it was given, so a package function can end with a return
    // of this call. Under the call trace flag it also writes the exiting line expected below.
    EXPECT_EQ(RxExitFunction(Ctx(), "vantel", 3), 3);
    Ctx()->run_flags = 0;
    EXPECT_EQ(StopCapture(), ">>>> Calling DW_x(100% %s %n) from thread 0\n"
                             ">>>> Calling DW_y() from thread 0\n"
                             ">>>> Call DW_z(1) from thread 0\n"
                             "++\n++ Exiting vantel() with 3 from thread 0\n");
    // A null context has to be accepted. Nothing is captured at this point, so the check is that
    // the call returns.
    RxReportError(nullptr, "DW_x", "never written");
}

/* ---- variables and stems ---- */

TEST(Variables, SetFetchDrop)
{
    // An unset REXX variable evaluates to its own name in upper case, which these programs rely
    // on: "v1" shows that LOWER was set, and "A" in the drop case shows that the variable is gone.
    // An omitted value sets the variable to an empty string; had it not been set, [OMITTED] would
    // appear.
    EXPECT_EQ(RunRexx("x = TSET('lower', 'v1'); return x lower"), "0 v1");
    EXPECT_EQ(last_set_name, "LOWER");
    EXPECT_EQ(RunRexx("x = TSET('brand_new', ''); return x '['brand_new']'"), "0 []");
    EXPECT_EQ(RunRexx("x = TSET('omitted'); return x '['omitted']'"), "0 []");
    EXPECT_EQ(RunRexx("a = 1; x = TDROP('a'); return x a"), "0 A");
    // Dropping a variable that does not exist returns 1, and so does setting a name that is not a
    // valid symbol, such as 'a b' in the last case.
    EXPECT_EQ(RunRexx("return TDROP('never_set')"), "1");
    EXPECT_EQ(RunRexx("items.12 = 'twelve'; return TGET('items.', 12)"), "[twelve]");
    EXPECT_EQ(RunRexx("return TGET('nothing')"), "(none)");
    EXPECT_EQ(RunRexx("n = '-42'; return TGETNUM('n')"), "ok -42");
    EXPECT_EQ(RunRexx("n = ''; return TGETNUM('n')"), "ok 0");
    EXPECT_EQ(RunRexx("return TSET('a b', 'v')"), "1");
}

TEST(Variables, DebugLines)
{
    std::string trace;
    // Longer than the debug line can show. The expected text keeps the first 149 characters, while
    // the variable itself is set from the full value.
    std::string value(200, 'v');
    RunTraced("return TSET('big', '" + value + "')", RXRUN_VARDEBUG, &trace);
    std::string cut(149, 'v');
    EXPECT_EQ(trace, "*DEBUG* Setting variable \"BIG\" to \"" + cut + "\".\n"
                     "*DEBUG* NOError Setting variable \"BIG\" to \"" + cut + "\". OK.\n");
    RunTraced("return TSET('a b', 'v')", RXRUN_VARDEBUG, &trace);
    EXPECT_EQ(trace, "*DEBUG* Setting variable \"A B\" to \"v\".\n"
                     "*DEBUG* Error Setting variable \"A B\" to \"v\". Invalid variable name.\n");
    RunTraced("return TDROP('gone')", RXRUN_VARDEBUG, &trace);
    EXPECT_EQ(trace, "*DEBUG* Dropping variable \"GONE\".\n"
                     "*DEBUG* Error Dropping variable \"GONE\". Unknown error with RexxVariablePool().\n");
    RunTraced("x = 'val'; return TGET('x')", RXRUN_CALLTRACE, &trace);
    // These runs use the call trace flag, which also writes the entry lines of the test function,
    // so the line of interest is searched for instead of comparing the whole text.
    EXPECT_NE(trace.find(">>>> Exit GetRexxVariable with value \"val\" Length: 3\n"), std::string::npos) << trace;
    RunTraced("return TGET('unset_var')", RXRUN_CALLTRACE, &trace);
    EXPECT_NE(trace.find(">>>> Exit GetRexxVariable  with value (null)\n"), std::string::npos) << trace;
    RunTraced("n = 5; return TGETNUM('n')", RXRUN_CALLTRACE, &trace);
    EXPECT_NE(trace.find(">>>> Exit GetRexxVariableInteger with value \"5\"\n"), std::string::npos) << trace;
}

// Reads stems whose element 0 holds the count. A gap fails the whole read instead of giving a
// shorter array: s.0 = 3 without s.2 returns -1 and reports nothing. A name without its final
// period is refused, with a report from the char form and silently from the int form. An empty
// setup leaves a leading semicolon, which REXX accepts as a null clause.
TEST(Stems, TableOfCases)
{
    // The percent sign is a placeholder for the refused stem name and is replaced below; the text
    // is not used as a format.
    const std::string invalid = "*ERROR* Invalid stem value of \"%\" in call to \"TSTEM\".\n";
    struct { const char *setup; const char *call; const char *outcome; const char *report; } cases[] = {
        {"s.0 = 3; s.1 = 'a'; s.2 = 'b b'; s.3 = ''", "TSTEM('char', 's.')", "3:a,b b,", nullptr},
        {"s.0 = 0", "TSTEM('char', 's.')", "0:", nullptr},
        {"s.0 = 3; s.1 = 'a'; s.3 = 'c'", "TSTEM('char', 's.')", "-1", nullptr},
        {"", "TSTEM('char', 's.')", "-1", nullptr},
        {"s.0 = '2x'", "TSTEM('char', 's.')", "-1",
         "*ERROR* Invalid \"int\" value of \"2x\" in call to \"TSTEM\".\n"},
        {"s.0 = -1", "TSTEM('char', 's.')", "-1", nullptr},
        {"s = 1", "TSTEM('char', 's')", "-1", "s"},
        {"", "TSTEM('char', '')", "-1", ""},
        {"s.0 = 3; s.1 = 5; s.2 = -6; s.3 = 4294967295", "TSTEM('int', 's.')", "3:5,-6,-1", nullptr},
        {"s.0 = 2; s.1 = 1; s.2 = 'q'", "TSTEM('int', 's.')", "-1",
         "*ERROR* Invalid \"int\" value of \"q\" in call to \"TSTEM\".\n"},
        {"s.0 = 2; s.1 = 1", "TSTEM('int', 's.')", "-1", nullptr},
        {"", "TSTEM('int', 's')", "-1", nullptr},
        {"s.0 = 2; s.1 = 70000; s.2 = -2", "TSTEM('short', 's.')", "2:4464,-2", nullptr},
        {"s.0 = 0", "TSTEM('short', 's.')", "0:", nullptr},
    };
    for (const auto &c : cases) {
        std::string program = std::string(c.setup) + "; return " + c.call;
        SCOPED_TRACE(program);
        std::string trace;
        EXPECT_EQ(RunTraced(program, 0, &trace), c.outcome);
        std::string expected;
        if (c.report) {
            std::string message = c.report;
            // A report that ends in a newline is a complete message. Otherwise it is the refused
            // stem name, possibly empty, to be put into the invalid text. That is why "" still
            // expects a report and a null pointer expects none.
            if (message.empty() || message.back() != '\n') {
                message = invalid;
                message.replace(message.find('%'), 1, c.report);
            }
            expected = Report("TSTEM", message);
        }
        EXPECT_EQ(trace, expected);
    }
}

/* Texts of every length around the size the values are fetched in (none,
   short, just below, at and above it, and long ones that are fetched again
   on their own) over several batches come back whole and in order, and the
   same with call tracing on (one element at a time). */
TEST(Stems, TextsOfEveryLengthOverManyBatches)
{
    // Element i takes its length from word (i // count) + 1 of the list, so the lengths rotate.
    // With the first list, element 1 has length 1 and element 10 has length 0. Where the length
    // allows, the text starts with its own number and is padded with a changing letter, so a
    // swapped or repeated element shows. With a mismatch the program returns both lengths and the
    // first differing position.
    for (const char *lengths : {"0 1 7 127 128 129 130 300 5000 12", "128", "129 128"}) {
        const std::string program =
            std::string("lengths = '") + lengths + "'; n = 700; s.0 = n; expected = n':'\n"
            "do i = 1 to n\n"
            "  s.i = left(i':', word(lengths, i // words(lengths) + 1), d2c(97 + i // 26))\n"
            "  if i > 1 then expected = expected','\n"
            "  expected = expected || s.i\n"
            "end\n"
            "got = TSTEM('char', 's.')\n"
            "if got == expected then return 'same'\n"
            "return length(got) length(expected) compare(got, expected)";
        SCOPED_TRACE(lengths);
        std::string trace;
        EXPECT_EQ(RunTraced(program, 0, &trace), "same");
        EXPECT_EQ(trace, "");
        // Only the result is compared here, since tracing makes the capture non-empty by design.
        EXPECT_EQ(RunTraced(program, RXRUN_CALLTRACE, &trace), "same");
    }
}

/* ---- constants ---- */

TEST(Constants, TableAndPublication)
{
    // Counts the table up to its end row, the one with a null name. The number 266 appears twice
    // below, for the rows and for those that TCONSTANTS finds published, so adding or removing a
    // constant means changing both.
    int rows = 0;
    for (const RxConstantEntry *row = RxPackageConstants; row->name; ++row) ++rows;
    EXPECT_EQ(rows, 266);
    EXPECT_EQ(RunRexx("return TCONSTANTS()"), "266");
    // A call in REXX can use the variables that TCONSTANTS sets, because they go into the calling
    // program's pool. The brackets make the separator's empty value visible, and the directory and
    // path separators are the Unix ones.
    EXPECT_EQ(RunRexx("call TCONSTANTS; return !VANTEL.!DW_CLR_RED '['!VANTEL.!DW_MENU_SEPARATOR']' "
                  "!VANTEL.!DW_MENU_POPUP !VANTEL.!DIRSEP !VANTEL.!PATHSEP !VANTEL.!GTK_MAJOR_VERSION"),
              "9 [] -1 / : 3");
    // The slot is the address of the number inside the table row, not a copy, so the change below
    // alters the table that later programs publish. The old value is therefore saved and written
    // back at the end.
    int32_t *slot = RxConstantSlot("HAVE_REXXCALLBACK");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(RxConstantSlot("NO_SUCH_CONSTANT"), nullptr);
    int32_t saved = *slot;
    RxSetConstantNumber("HAVE_REXXCALLBACK", 1);
    EXPECT_EQ(*slot, 1);
    EXPECT_EQ(RxConstantNumber("HAVE_REXXCALLBACK"), 1);
    *slot = saved;
}

/* Runs a program with the framework's initialisation exit; its result. */
std::string RunWithInitExit(const std::string &program)
{
    // Differs from RunRexx in naming PACKAGE_NAME as the command environment and in passing the
    // exit list, which has to end with RXENDLST. The name "constantsINIT" must have been
    // registered beforehand. The exit runs before the first clause, so the program sees the
    // constants without calling a function.
    RXSTRING instore[2] = {{program.size(), const_cast<char *>(program.data())}, {0, nullptr}};
    RXSYSEXIT exits[2] = {{const_cast<char *>("constantsINIT"), RXINI}, {nullptr, RXENDLST}};
    char buffer[256];
    RXSTRING result = {sizeof buffer, buffer};
    SHORT rc = 0;
    RexxStart(0, nullptr, "framework_test", instore, PACKAGE_NAME, RXCOMMAND, exits, &rc, &result);
    if (instore[1].strptr) RexxFreeMemory(instore[1].strptr);
    std::string text = result.strptr ? std::string(result.strptr, result.strlength) : "";
    if (result.strptr && result.strptr != buffer) RexxFreeMemory(result.strptr);
    return text;
}

/* The framework knows the table the package handed over, and no other. */
TEST(Constants, OnlyTheTableHandedOver)
{
    ASSERT_EQ(RegisterRxInit(Ctx(), RxInitExit, "constantsINIT"), 0);
    EXPECT_EQ(RxPackageConstantTable(), RxPackageConstants);
    // The search has no end check and depends on DW_CLR_RED being in the package table.
    const RxConstantEntry *red = RxPackageConstants;
    while (strcmp(red->name, "DW_CLR_RED") != 0) ++red;
    EXPECT_EQ(RxConstantSlot("DW_CLR_RED"), &red->number);

    // A table is a list of rows closed by one with a null name. Handing it over replaces the
    // earlier table instead of adding to it, so DW_CLR_RED can no longer be found afterwards.
    RxConstantEntry own[] = {{"OWN_NUMBER", 0, 41, nullptr, 0.0, 0}, {nullptr, 0, 0, nullptr, 0.0, 0}};
    RxUsePackageConstants(own);
    EXPECT_EQ(RxConstantSlot("OWN_NUMBER"), &own[0].number);
    EXPECT_EQ(RxConstantSlot("DW_CLR_RED"), nullptr);
    RxSetConstantNumber("OWN_NUMBER", 42);
    EXPECT_EQ(own[0].number, 42);
    // The second value comes back as its own name, which is how REXX shows an unset variable, so
    // the exit published the new table and nothing of the old one.
    EXPECT_EQ(RunWithInitExit("return !VANTEL.!OWN_NUMBER !VANTEL.!DW_CLR_RED"), "42 !VANTEL.!DW_CLR_RED");

    RxUsePackageConstants(nullptr);   /* none handed over: no rows, nothing published */
    EXPECT_EQ(RxConstantSlot("OWN_NUMBER"), nullptr);
    // With no table a read gives 0 and a write is ignored. The row in own keeps its 42, which
    // shows that no pointer to it is still in use.
    EXPECT_EQ(RxConstantNumber("OWN_NUMBER"), 0);
    RxSetConstantNumber("OWN_NUMBER", 7);
    EXPECT_EQ(own[0].number, 42);
    EXPECT_EQ(RunWithInitExit("return !VANTEL.!OWN_NUMBER !VANTEL.!DW_CLR_RED"),
              "!VANTEL.!OWN_NUMBER !VANTEL.!DW_CLR_RED");

    // Puts the package table back, which the later tests rely on. It also ends any use of own, an
    // array that ceases to exist when this test returns.
    RxUsePackageConstants(RxPackageConstants);
    int32_t *callback = RxConstantSlot("HAVE_REXXCALLBACK");
    ASSERT_NE(callback, nullptr);
    int32_t saved = *callback;   /* the init exit sets it to 1 */
    EXPECT_EQ(RunWithInitExit("return !VANTEL.!DW_CLR_RED !VANTEL.!HAVE_REXXCALLBACK"), "9 1");
    *callback = saved;
    RexxDeregisterExit("constantsINIT", nullptr);
}

// Changes the prefix from inside a running program and then publishes again with the last argument
// 1, so that a move can be seen in that program's variables. The message about a prefix that is
// too long goes to stderr and is captured and dropped. The result is the setter's code, 1 when the
// prefix was refused.
APIRET APIENTRY TPrefix(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = Enter(name, argc, argv);
    testing::internal::CaptureStderr();
    int refused = RxSetConstantPrefix(ctx, Arg(argc, argv, 0).c_str());
    testing::internal::GetCapturedStderr();
    SetPackageConstants(ctx, RxPackageConstants, 1);
    return RxReturnNumber(nullptr, result, refused);
}

// A successful move publishes under the new prefix and removes the old variables, so
// !VANTEL.!DW_CLR_RED shows its own name again. A refused prefix of 50 characters keeps the old
// one, and the changed variable is rewritten to 9.
TEST(Constants, PrefixMove)
{
    DoVidoageContext *ctx = Ctx();
    RexxRegisterFunctionExe("TPREFIX", TPrefix);
    struct { const char *program; const char *outcome; } cases[] = {
        {"call TCONSTANTS; !VANTEL.!DW_CLR_RED = 'changed'; x = TPREFIX('low.');"
         "return x LOW.DW_CLR_RED LOW.DW_MENU_POPUP !VANTEL.!DW_CLR_RED",
         "0 9 -1 !VANTEL.!DW_CLR_RED"},
        {"call TCONSTANTS; !VANTEL.!DW_CLR_RED = 'changed'; x = TPREFIX(copies('q', 50));"
         "return x !VANTEL.!DW_CLR_RED",
         "1 9"},
    };
    for (const auto &c : cases) {
        // The context outlives each case and the first one leaves 'low.' as the prefix, so both
        // prefix fields are reset to give every case the same start.
        memset(ctx->previous_prefix, 0, sizeof ctx->previous_prefix);
        ASSERT_EQ(RxSetConstantPrefix(ctx, "!VANTEL.!"), 0);
        EXPECT_EQ(RunRexx(c.program), c.outcome) << c.program;
    }
    RxSetConstantPrefix(ctx, "!VANTEL.!");
}

/* ---- command environment and initialisation exit ---- */

TEST(HostServices, CommandEnvironmentAndInitExit)
{
    DoVidoageContext *ctx = Ctx();
    ASSERT_EQ(RegisterRxSubcom(ctx, nullptr), 0);
    ASSERT_EQ(RegisterRxInit(ctx, RxInitExit, "vantelINIT"), 0);
    // Cleared before the run, so that the 1 expected at the end can come only from the
    // initialisation exit.
    int32_t *slot = RxConstantSlot("HAVE_REXXCALLBACK");
    *slot = 0;
    // A string standing alone as a clause is sent to the current command environment, here the
    // package's own. Its rc is the exit status, 4 and 0 in these cases, or the negative signal
    // number when the command is killed, hence -9 for the shell that kills itself. address()
    // returns the environment's name.
    std::string program = "'exit 4'; a = rc; 'kill -9 $$'; b = rc; 'true'; c = rc;"
                          "return address() a b c !VANTEL.!HAVE_REXXCALLBACK !VANTEL.!DW_CLR_RED";
    RXSTRING instore[2] = {{program.size(), const_cast<char *>(program.data())}, {0, nullptr}};
    RXSYSEXIT exits[2] = {{const_cast<char *>("vantelINIT"), RXINI}, {nullptr, RXENDLST}};
    char buffer[256];
    RXSTRING result = {sizeof buffer, buffer};
    SHORT rc = 0;
    testing::internal::CaptureStderr();
    RexxStart(0, nullptr, "framework_test", instore, PACKAGE_NAME, RXCOMMAND, exits, &rc, &result);
    testing::internal::GetCapturedStderr();
    if (instore[1].strptr) RexxFreeMemory(instore[1].strptr);
    EXPECT_EQ(std::string(result.strptr, result.strlength), "vantel 4 -9 0 1 9");
    EXPECT_EQ(*slot, 1);
    // Removes the command handler, so programs in later tests do not find it.
    RexxDeregisterSubcom(PACKAGE_NAME, nullptr);
}

/* ---- context and lifecycle ---- */

TEST(Lifecycle, TrackedBlocks)
{
    // Each block is preceded by two pointers, prev and next, and the context keeps the blocks in a
    // list with the newest at the head. The address handed out is the header plus 2 * sizeof(void
    // *), which is why the comparisons add that amount to the head.
    DoVidoageContext *ctx = Ctx();
    void *a = ctx->allocate(ctx, 10);
    void *b = ctx->allocate(ctx, 10);
    ASSERT_TRUE(a && b);
    void **head = ctx->allocation_list;
    EXPECT_EQ((char *)*head + 2 * sizeof(void *), (char *)b);   /* newest first */
    ctx->release(ctx, nullptr);
    // A made-up block header on the stack. Its prev names b, but b's next does not lead back to
    // it, so release has to reject it. The head must stay unchanged, and the stack address must
    // not reach the allocator.
    void *links[2] = {nullptr, nullptr};
    void *fake = (char *)links + sizeof links;
    links[0] = (char *)b - 2 * sizeof(void *);   /* prev points at a block whose next is not this one */
    ctx->release(ctx, fake);
    EXPECT_EQ((char *)*head + 2 * sizeof(void *), (char *)b);
    ctx->release(ctx, b);
    EXPECT_EQ((char *)*head + 2 * sizeof(void *), (char *)a);
    ctx->release(ctx, a);
}

TEST(Lifecycle, SettingsAndInitialisation)
{
    DoVidoageContext *ctx = Ctx();
    // This test replaces the prefix several times, so the field is copied out and restored at the
    // end.
    char saved_prefix[50];
    memcpy(saved_prefix, ctx->constant_prefix, sizeof saved_prefix);

    // 49 characters and the terminating zero fill the 50 bytes of the field. With 50 the call
    // returns 1, writes the message and keeps the earlier prefix.
    EXPECT_EQ(RxSetConstantPrefix(ctx, std::string(49, 'p').c_str()), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(RxSetConstantPrefix(ctx, std::string(50, 'q').c_str()), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: Constant prefix is too long. It must be <= 50\n");
    EXPECT_EQ(std::string(RxGetConstantPrefix(ctx)), std::string(49, 'p'));

    EXPECT_EQ(RxSetTraceFile(ctx, "stdout"), 0);
    // Setting the same destination again must not close the standard stream, which the flush below
    // would then fail on.
    EXPECT_EQ(RxSetTraceFile(ctx, "stdout"), 0);
    EXPECT_EQ(ctx->trace, stdout);
    EXPECT_NE(fflush(stdout), EOF);
    testing::internal::CaptureStderr();
    // A file that cannot be opened is not an error for the caller: the result is still 0, the
    // trace goes to stderr and the stored name becomes "stderr" too. The name of 300 characters
    // ends the same way.
    EXPECT_EQ(RxSetTraceFile(ctx, "/nonexistent/dir/trace.log"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR: Could not open trace file: /nonexistent/dir/trace.log for writing. Defaulting to stderr!\n");
    EXPECT_STREQ(RxGetTraceFile(ctx), "stderr");
    EXPECT_EQ(ctx->trace, stderr);
    std::string long_name(300, 'n');
    testing::internal::CaptureStderr();
    RxSetTraceFile(ctx, long_name.c_str());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not open trace file"), std::string::npos);
    EXPECT_STREQ(RxGetTraceFile(ctx), "stderr");

    char path[] = "/tmp/framework_traceXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // mkstemp is used to get a fresh file name. Its descriptor is closed because the framework
    // opens the file again by name.
    close(fd);
    RxSetTraceFile(ctx, path);
    EXPECT_STREQ(RxGetTraceFile(ctx), path);
    RxReportError(ctx, "DW_f", "%s", "to file");
    // Leaving the file for stderr has to come before the read below, so that the report is written
    // out and not still waiting in the stream's buffer.
    RxSetTraceFile(ctx, "stderr");
    FILE *f = fopen(path, "r");
    char line[128] = "";
    ASSERT_TRUE(f && fgets(line, sizeof line, f));
    fclose(f);
    unlink(path);
    EXPECT_STREQ(line, ">>>> Calling DW_f(to file) from thread 0\n");

    // The variable's number is combined with the flags already set: "2" with 1 gives 3. Text that
    // is not a number adds nothing, and an unset variable leaves the flags as they were.
    struct { const char *env; uint32_t before; uint32_t after; } flags[] = {
        {"6", 0, 6}, {"abc", 0, 0}, {"2", 1, 3}, {nullptr, 4, 4},
    };
    for (const auto &c : flags) {
        if (c.env) setenv("VANTEL_DEBUG", c.env, 1);
        else unsetenv("VANTEL_DEBUG");
        ctx->run_flags = c.before;
        testing::internal::CaptureStderr();
        int init_rc = -1;
        // The callback's return value has to reach init_rc, hence the 7. The run also checks that
        // the context is marked as not terminated and that the prefix is set again.
        InitDoVidoage(ctx, [](DoVidoageContext *) { return 7; }, "!VANTEL.!", &init_rc);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(ctx->run_flags, c.after) << (c.env ? c.env : "(unset)");
        EXPECT_EQ(init_rc, 7);
        EXPECT_EQ(ctx->terminated, 0);
        EXPECT_STREQ(ctx->constant_prefix, "!VANTEL.!");
    }
    unsetenv("VANTEL_DEBUG");
    ctx->run_flags = 0;
    memcpy(ctx->constant_prefix, saved_prefix, sizeof saved_prefix);
}

// Follows a refused, a successful and a repeated termination on the shared context. A callback
// that returns 5 stops the first attempt and leaves the context in use. Once terminated, a further
// call returns 0 even with that same callback.
TEST(Lifecycle, Termination)
{
    DoVidoageContext *ctx = Ctx();
    RxFunctionTableEntry empty[] = {{nullptr, nullptr, nullptr}};
    EXPECT_EQ(TermDoVidoage(ctx, [](DoVidoageContext *) { return 5; }, empty, "vantel", 0), 5);
    EXPECT_EQ(ctx->terminated, 0);
    ctx->run_flags = RXRUN_CALLTRACE;
    StartCapture();
    EXPECT_EQ(TermDoVidoage(ctx, nullptr, empty, "vantel", 0), 0);
    EXPECT_EQ(ctx->terminated, 1);
    EXPECT_EQ(ctx->trace, nullptr);   /* the memory stream was closed like a file */
    // StopCapture cannot be used here, since termination has already closed the stream and set
    // trace to null. The buffer is complete because of that close and is read and freed directly.
    std::string text(capture_buffer, capture_size);
    free(capture_buffer);
    capture_buffer = nullptr;
    EXPECT_EQ(text, "++\n++ Exiting TermDoVidoage() with 0 from thread 0\n");
    EXPECT_EQ(TermDoVidoage(ctx, [](DoVidoageContext *) { return 5; }, empty, "vantel", 0), 0);
    RxReportError(ctx, "DW_x", "discarded");   /* no destination: nothing, no crash */
    ctx->run_flags = 0;
    // Brings the context back to life for the tests that follow, with the trace on stderr. The
    // null last argument shows that the caller need not ask for the callback's code.
    InitDoVidoage(ctx, nullptr, "!VANTEL.!", nullptr);
    EXPECT_EQ(ctx->trace, stderr);
    EXPECT_EQ(ctx->terminated, 0);
}

/* ---- function table ---- */

/* The registration order: every function the package registers, once. */
const char *const registration_order[] = {
#define X(name) #name,
#include "package/function_order.def"
#undef X
};

// Compares the function table with the order file row by row. A new function has to be named in
// that file at its place, have a row with a handler, and be counted in the expected 253.
TEST(FunctionTable, EveryNameOfTheOrderFileInItsOrder)
{
    /* the order file: the package's 253 functions, none twice */
    const size_t listed = sizeof registration_order / sizeof registration_order[0];
    EXPECT_EQ(listed, 253u);
    std::set<std::string> distinct(std::begin(registration_order), std::end(registration_order));
    EXPECT_EQ(distinct.size(), listed) << "a name twice in function_order.def";

    /* the table: a row for every one of them, in that order, and no other */
    EXPECT_EQ(FunctionTableStrayRow(), nullptr) << "a family row that function_order.def does not name";
    const RxFunctionTableEntry *table = FunctionTable();
    std::vector<std::string> names;
    for (const RxFunctionTableEntry *row = table; row->mixed_name; ++row) {
        std::string upper = row->mixed_name;
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF.
        for (char &ch : upper) ch = (char)toupper((unsigned char)ch);
        EXPECT_EQ(upper, row->upper_name);
        EXPECT_NE(row->handler, nullptr) << row->mixed_name;
        names.push_back(row->mixed_name);
    }
    EXPECT_EQ(FunctionTableSize(), (int)names.size());
    // Runs to the longer of the two lists and substitutes an end marker for the shorter, so a
    // missing last row is reported by name. It stops at the first difference, because one inserted
    // or lost row would shift all that follow.
    for (size_t i = 0; i < std::max(names.size(), listed); ++i) {
        std::string row = i < names.size() ? names[i] : "(end of the table)";
        std::string name = i < listed ? registration_order[i] : "(end of function_order.def)";
        if (row != name) {
            ADD_FAILURE() << "row " << i + 1 << " is " << row << ", function_order.def names " << name;
            break;
        }
    }
}

/* ---- option parser ---- */

std::string ParseAll(std::vector<const char *> words, const char *options = "Dudivh?f:")
{
    // The parser expects the program name at index 0, as in argv, so the first real word has index
    // 1. No null pointer follows the last word, so the parser must go by the count.
    words.insert(words.begin(), "vantel");
    // The parser keeps its position between calls in shared state, so each word list has to start
    // with a reset.
    ResetOptions();
    std::string out;
    testing::internal::CaptureStderr();
    for (int opt; (opt = NextOption((int)words.size(), const_cast<char *const *>(words.data()), options)) != -1;) {
        out += (char)opt;
        if (opt_value) out += std::string("=") + opt_value;
        out += ' ';
    }
    std::string err = testing::internal::GetCapturedStderr();
    // Appends the index where parsing stopped, which is that of the first word that is not an
    // option, and then any message written to stderr. The message is what separates a genuine -?
    // from the '?' returned for an error.
    out += "| " + std::to_string(opt_index);
    if (!err.empty()) out += " " + err;
    return out;
}

// Parsing ends at the first operand, so the -x after p.rex is not read. "--" is consumed (index
// 2), while a lone "-" counts as an operand (index 1). An illegal letter does not end its group:
// "-dxv" still yields v. An option that takes a value uses the rest of its word, or the next word
// if nothing is left.
TEST(Options, TableOfCases)
{
    struct { std::vector<const char *> words; const char *outcome; } cases[] = {
        {{"-dv", "p.rex"}, "d v | 2"},
        {{"-d", "-v", "p.rex", "-x"}, "d v | 3"},
        {{"-fout.log", "p"}, "f=out.log | 2"},
        {{"-f", "out.log", "p"}, "f=out.log | 3"},
        {{"-vf", "out.log"}, "v f=out.log | 3"},
        {{"-f"}, "? | 2 vantel: option requires an argument -- 'f'\n"},
        {{"-x", "p"}, "? | 2 vantel: illegal option -- 'x'\n"},
        {{"-dxv"}, "d ? v | 2 vantel: illegal option -- 'x'\n"},
        {{"-:"}, "? | 2 vantel: illegal option -- ':'\n"},
        {{"--", "-p.rex"}, "| 2"},
        {{"-", "p"}, "| 1"},
        {{"p", "-v"}, "| 1"},
        {{}, "| 1"},
        {{"-h"}, "h | 2"},
        {{"-?"}, "? | 2"},
    };
    for (const auto &c : cases) EXPECT_EQ(ParseAll(c.words), c.outcome);
}

}  // namespace
