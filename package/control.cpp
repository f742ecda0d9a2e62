/*
 * control.cpp - the package control functions: DW_Variable, DW_LoadFuncs,
 * DW_DropFuncs and DW_QueryFunction.
 *
 * Stock regina reaches every row through the entry points of libvantel.so
 * (library/entry.cpp):  call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
 */
#include "../rexxpkg/rxcall.h"
#include "functable.h"

#include <cctype>
#include <string>

namespace {

/* Equal ignoring case, and of exactly the same length. */
bool SameName(const char *bytes, size_t length, const char *name)
{
    // Comparing lengths first keeps name[i] inside the C string, and a mere prefix such as "DEB"
    // does not match "DEBUG".
    if (strlen(name) != length) return false;
    for (size_t i = 0; i < length; ++i)
        if (toupper((unsigned char)bytes[i]) != toupper((unsigned char)name[i])) return false;
    return true;
}

/* One package variable of DW_Variable: how it is read and how it is set. */
struct PackageVariable {
    const char *name;
    int (*read)(Call &c);
    int (*set)(Call &c);
};

int read_debug(Call &c) { return c.string(std::to_string((int)RxGetRunFlags(c.ctx)).c_str()); }

int set_debug(Call &c)
{
    unsigned long flags;
    // A nonzero result means the text is not a usable number. The caller then gets the error text
    // as the function's result, and the run flags stay as they were.
    if (RxStrToULong(c.ctx, c.arg(2), &flags))
        return c.string("ERROR: Invalid DEBUG value. Cannot set variable; DEBUG");
    // The value replaces the whole set of flags instead of being added to it, so setting DEBUG to
    // 0 turns every flag off.
    RxSetRunFlags(c.ctx, (uint32_t)flags);
    return c.number(0);
}

int read_debugfile(Call &c) { return c.string(RxGetTraceFile(c.ctx)); }

int set_debugfile(Call &c)
{
    /* a file name is a C string: a NUL would cut it short */
    if (memchr(c.bytes(2), '\0', c.length(2)))
        return c.string("ERROR: Invalid DEBUGFILE value. Cannot set variable; DEBUGFILE");
    RxSetTraceFile(c.ctx, c.text(2));
    return c.number(0);
}

int read_version(Call &c)
{
    return c.string(PACKAGE_NAME " " PACKAGE_VERSION " " PACKAGE_DATE);
}

int set_version(Call &c) { return c.string("ERROR: Cannot set variable; VERSION"); }

int read_prefix(Call &c) { return c.string(RxGetConstantPrefix(c.ctx)); }

int set_prefix(Call &c)
{
    // The constants are published again after the prefix call, so that their names follow the
    // prefix now in force. The result is the prefix call's own code, kept in refused across that
    // step.
    int refused = RxSetConstantPrefix(c.ctx, c.text(2));
    SetPackageConstants(c.ctx, RxPackageConstants, 1);
    return c.number(refused);
}

const PackageVariable variables[] = {
    {"DEBUG",          read_debug,     set_debug},
    {"DEBUGFILE",      read_debugfile, set_debugfile},
    {"VERSION",        read_version,   set_version},
    {"CONSTANTPREFIX", read_prefix,    set_prefix},
};

int variable(Call &c)
{
    // The argument count alone chooses between reading and setting: an empty second argument still
    // goes to the set function.
    for (const PackageVariable &v : variables)
        if (SameName(c.bytes(1), c.length(1), v.name)) return c.argc == 1 ? v.read(c) : v.set(c);
    std::string text = std::string("ERROR: Invalid variable; ") + c.text(1);
    return c.string(text.c_str());
}

int drop_funcs(Call &c)
{
    int deregister = SameName(c.bytes(1), c.length(1), "UNLOAD");
    TermDoVidoage(c.ctx, HostTerminator, FunctionTable(), PACKAGE_NAME, deregister);
    return RxReturnNumber(nullptr, c.result, 0);
}

bool Registered(const RxFunctionTableEntry *row) { return RexxQueryFunction(row->mixed_name) == 0; }

int query_function(Call &c)
{
    // Only the first letter of the option counts, in either case, and leaving it out means 'R'. An
    // option given as an empty string becomes NUL, which acts like any letter other than 'R': the
    // table alone decides, registered or not.
    char option = c.argc < 2 ? 'R' : (char)toupper((unsigned char)(c.nonempty(2) ? c.bytes(2)[0] : '\0'));
    const char *name = c.bytes(1);
    size_t length = c.length(1);
    const RxFunctionTableEntry *table = FunctionTable();

    // A final period asks for a list in a stem; any other name, the empty one included, is a query
    // about one function. Testing the length first avoids reading before the start of the name.
    if (length == 0 || name[length - 1] != '.') {
        for (const RxFunctionTableEntry *row = table; row->mixed_name; ++row) {
            if (!SameName(name, length, row->upper_name)) continue;
            int found = option == 'R' ? Registered(row) : 1;
            // The answer follows RexxQueryFunction: 0 means found, 1 not found.
            return RxReturnNumber(nullptr, c.result, found ? 0 : 1);
        }
        return RxReturnNumber(nullptr, c.result, 1);
    }

    std::string stem(name, length);
    for (char &ch : stem) ch = (char)toupper((unsigned char)ch);
    unsigned count = 0;
    std::string element;
    for (const RxFunctionTableEntry *row = table; row->mixed_name; ++row) {
        bool registered = Registered(row);
        if (option == 'R' && !registered) continue;
        // The count rises only for rows that are listed, so the tails have no gaps: with "fn." and
        // a skipped second row, the first and third rows become FN.1 and FN.2.
        element = stem + std::to_string(++count);
        if (SetRexxVariable(c.ctx, &element[0], element.size(), row->upper_name, strlen(row->upper_name))) return 1;
    }
    // Element 0 gets the count last, once every name is stored; it is "0" when no row qualifies.
    element = stem + "0";
    std::string total = std::to_string(count);
    int rc = SetRexxVariable(c.ctx, &element[0], element.size(), total.data(), total.size());
    return RxReturnNumber(nullptr, c.result, rc);
}

// This handler has the interpreter's own signature and no Call object, so it fetches the context
// and catches bad_alloc itself.
APIRET APIENTRY load_funcs(PCSZ name, ULONG, PRXSTRING, PCSZ, PRXSTRING result)
{
    DoVidoageContext *ctx = GetDoVidoageContext();
    if (!ctx) return 1;
    try {
        int init_result = 0;
        InitDoVidoage(ctx, HostInitialiser, PACKAGE_STEM, &init_result);
        // DW_MAIN stands for the whole table here: one lookup decides whether all rows are
        // registered.
        if (!QueryRxFunction(ctx, "DW_MAIN") && init_result == 0) RegisterRxFunctions(ctx, FunctionTable());
        RxSetConstantNumber("HAVE_REXXCALLBACK", 1);
        SetPackageConstants(ctx, RxPackageConstants, 0);
    } catch (const std::bad_alloc &) {
        return RxOutOfMemory(ctx, name);
    }
    return (APIRET)RxReturnNumber(ctx, result, 0);
}

}  // namespace

// A const array at namespace scope is local to its file in C++; extern makes it visible to other
// files.
extern const FamilyRow control_rows[] = {
    ROW(DW_Variable,      variable,       1, 2),
    ROW(DW_DropFuncs,     drop_funcs,     0, 1),
    {"DW_LoadFuncs", load_funcs},
    ROW(DW_QueryFunction, query_function, 1, 2),
    {nullptr, nullptr},
};
