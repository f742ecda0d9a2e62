/*
 * system.cpp - system functions: the file chooser, the browser, starting
 * programs, the clipboard, screen and pointer, the user's and the
 * program's directories, the environment stem, beep, debug text, flush,
 * and shared modules.
 *
 * Modules and symbols are handles from the toolkit's tables, never
 * addresses.  DW_module_load and DW_module_symbol return the toolkit's
 * status (0 done, 1 failed) and store the new handle (0 on failure) in the
 * REXX variable named by their last argument; DW_free releases a symbol
 * handle.  A number that names no such handle changes nothing.
 *
 * Texts that reach the system as C strings (programs and their arguments,
 * module and symbol names, URLs, the chooser's path and filter) are refused
 * when they hold a NUL byte, which would cut them short.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

/* Sets the REXX variable called name to value; false when the
   interpreter refuses the name. */
bool set_variable(Call &c, std::string name, const char *value)
{
    return SetRexxVariable(c.ctx, &name[0], name.size(), value, strlen(value)) == 0;
}

bool set_number(Call &c, const std::string &name, long value)
{
    char digits[24];
    snprintf(digits, sizeof digits, "%ld", value);
    return set_variable(c, name, digits);
}

/* The parameters stem as an argument vector ended by a null entry; the
   vector is the call's (released with RxFreeArray). */
struct ParamVector {
    char **items = nullptr;
    int count = 0;
    char **vector = nullptr;
    DoVidoageContext *ctx;
    explicit ParamVector(DoVidoageContext *c) : ctx(c) {}
    ~ParamVector()
    {
        free(vector);
        RxFreeArray(ctx, items, count);
    }
};

int exec(Call &c)
{
    const char *program;
    int type;
    if (!c.c_string(1, &program) || !c.int_(2, &type)) return 1;
    ParamVector p(c.ctx);
    p.count = RxStemToCStringArray(c.ctx, c.arg(3), &p.items);
    if (p.count < 0) {
        p.count = 0;
        c.error("*ERROR* Unable to convert Parameters stem: \"%s\".", c.text(3));
        return 1;
    }
    p.vector = (char **)calloc((size_t)p.count + 1, sizeof(char *));
    if (!p.vector) throw std::bad_alloc();
    for (int i = 0; i < p.count; ++i) p.vector[i] = p.items[i];
    return c.number(dw_exec(program, type, p.vector));
}

/* The text goes with its exact length: it may hold any bytes. */
int clipboard_set_text(Call &c)
{
    dw_clipboard_set_text(c.given(1) ? c.bytes(1) : nullptr, (int)c.length(1));
    return c.empty();
}

int clipboard_get_text(Call &c)
{
    size_t length = 0;
    char *text = dw_clipboard_get_text(&length);
    int rc = c.data(text ? text : "", text ? length : 0);
    dw_free(text);
    return rc;
}

int pointer_get_pos(Call &c)
{
    long x = 0, y = 0;
    dw_pointer_query_pos(&x, &y);
    char buf[48];
    snprintf(buf, sizeof buf, "%ld %ld", x, y);
    return c.string(buf);
}

/* The directory of the REXX program being run (from PARSE SOURCE, so it
   holds for programs loaded into stock regina too); "" when the source
   names no file. */
std::string program_dir()
{
    char name[] = "SOURCE";
    SHVBLOCK b = {};
    b.shvcode = RXSHV_PRIV;
    b.shvname.strptr = name;
    b.shvname.strlength = sizeof name - 1;
    b.shvnamelen = b.shvname.strlength;
    if (RexxVariablePool(&b) != RXSHV_OK || !b.shvvalue.strptr) return "";
    std::string source(b.shvvalue.strptr, b.shvvalue.strlength);
    RexxFreeMemory(b.shvvalue.strptr);
    /* "UNIX COMMAND /path/to/program.rex": the file is the third word on */
    size_t at = 0;
    for (int word = 0; word < 2 && at != std::string::npos; ++word) {
        at = source.find(' ', source.find_first_not_of(' ', at));
        if (at != std::string::npos) at = source.find_first_not_of(' ', at);
    }
    if (at == std::string::npos) return "";
    char *full = realpath(source.c_str() + at, nullptr);
    if (!full) return "";
    std::string dir = full;
    free(full);
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
    size_t slash = dir.rfind('/');
    return slash == 0 ? "/" : dir.substr(0, slash);
}

int app_dir(Call &c)
{
    std::string dir = program_dir();
    return c.string(dir.empty() ? dw_app_dir() : dir.c_str());
}

/* Fills the stem with the ten values of the environment record. */
int environment_query(Call &c)
{
    if (!c.nonempty(1) || c.bytes(1)[c.length(1) - 1] != '.') return 1;
    std::string stem = c.text(1);
    DWEnv env;
    dw_environment_query(&env);
    const char *texts[] = {env.osName, env.buildDate, env.buildTime};
    const short numbers[] = {env.MajorVersion,   env.MinorVersion,   env.MajorBuild, env.MinorBuild,
                             env.DWMajorVersion, env.DWMinorVersion, env.DWSubVersion};
    int element = 1;
    for (const char *t : texts)
        if (!set_variable(c, stem + std::to_string(element++), t)) return 1;
    for (short n : numbers)
        if (!set_number(c, stem + std::to_string(element++), n)) return 1;
    if (!set_number(c, stem + "0", 10)) return 1;
    return c.empty();
}

/* The text is written as it stands, never read as a format. */
int debug(Call &c)
{
    dw_debug("%s", c.text(1));
    return c.empty();
}

/* A new module or symbol handle goes into the variable named by argument
   `var`; the result is the toolkit's status.  A name the interpreter
   refuses undoes the load and fails the call. */
template <typename Find>
int store_handle(Call &c, ULONG var, Find find)
{
    if (!c.nonempty(var)) {
        c.error("*ERROR* No variable name (arg %lu) supplied.", (unsigned long)var);
        return 1;
    }
    uint32_t handle = 0;
    int status = find(&handle);
    if (!set_number(c, c.text(var), (long)handle)) {
        dw_handle_free(handle);      /* each refuses the other's kind */
        dw_module_close(handle);
        c.error("*ERROR* Invalid variable name \"%s\" for argument %lu.", c.text(var), (unsigned long)var);
        return 1;
    }
    return c.number(status);
}

int module_load(Call &c)
{
    const char *name;
    if (!c.c_string(1, &name)) return 1;
    return store_handle(c, 2, [&](uint32_t *h) { return dw_module_load(name, h); });
}

int module_symbol(Call &c)
{
    HMOD module;
    const char *name;
    if (!c.handle(1, &module) || !c.c_string(2, &name)) return 1;
    return store_handle(c, 3, [&](uint32_t *h) { return dw_module_symbol(module, name, h); });
}

}  // namespace

extern const FamilyRow system_rows[] = {
    ROW(DW_app_dir,            app_dir,                       0, 0),
    ROW(DW_beep,               wrap<dw_beep>,                 2, 2),
    ROW(DW_browse,             (wrap_names<dw_browse, args(1)>), 1, 1),
    ROW(DW_clipboard_get_text, clipboard_get_text,            0, 0),
    ROW(DW_clipboard_set_text, clipboard_set_text,            1, 1),
    ROW(DW_debug,              debug,                         1, 1),
    ROW(DW_environment_query,  environment_query,             1, 1),
    ROW(DW_exec,               exec,                          3, 3),
    ROW(DW_file_browse,        (wrap_names<dw_file_browse, args(2, 3)>), 4, 4),
    ROW(DW_flush,              wrap<dw_flush>,                0, 0),
    ROW(DW_free,               wrap_empty<dw_handle_free>,    1, 1),
    ROW(DW_module_close,       wrap<dw_module_close>,         1, 1),
    ROW(DW_module_load,        module_load,                   2, 2),
    ROW(DW_module_symbol,      module_symbol,                 3, 3),
    ROW(DW_pointer_get_pos,    pointer_get_pos,               0, 0),
    ROW(DW_pointer_set_pos,    wrap<dw_pointer_set_pos>,      2, 2),
    ROW(DW_screen_height,      wrap<dw_screen_height>,        0, 0),
    ROW(DW_screen_width,       wrap<dw_screen_width>,         0, 0),
    ROW(DW_user_dir,           wrap<dw_user_dir>,             0, 0),
    {nullptr, nullptr},
};
