/*
 * host.cpp - the vantel executable: parses the command line, runs one REXX
 * program (a file, standard input with -i, the demo browser with --demo,
 * the window designer with --designer)
 * with the package registered, or the interactive console (-c, console.cpp),
 * and exits with the program's return code.
 */
#include "getopt.h"
#include "console.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/rxcall.h"
#include "../package/functable.h"
#include "../events/events.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/* The command line: the option letters for the parser, and the usage text,
   one row per option (the man page, docs/vantel.1, lists the same). */
const char *const OPTIONS = "DudivcVh?f:";

struct OptionHelp { const char *option, *text; };
const OptionHelp OPTION_HELP[] = {
    {"-i", "read the program from standard input"},
    {"-v", "trace every package call, its arguments and its result"},
    {"-d", "trace the package's variable access"},
    {"-D", "trace the package's internal steps"},
    {"-f tracefile", "append the trace lines to tracefile instead of standard error"},
    {"-c", "the interactive console: REXX lines run as they are typed"},
    {"--demo", "the demo browser: every function, its text and its example"},
    {"--designer [file]", "the window designer, on a new design or the program in file"},
    {"-u", "deregister the package's functions and exit"},
    {"-V, --version", "print the versions of vantel, Regina and GTK and exit"},
    {"-h, -?", "print this text and exit with status 1"},
};

void Usage(void)
{
    fprintf(stderr, "\nVersion: %s %s %s\n\n", PACKAGE_NAME, PACKAGE_VERSION, PACKAGE_DATE);
    fprintf(stderr, "Usage:   %s [-Ddv] [-f tracefile] program.rex [arguments...]\n", PACKAGE_NAME);
    fprintf(stderr, "         %s -i [-Ddv] [-f tracefile] < program.rex\n", PACKAGE_NAME);
    fprintf(stderr, "         %s -c [-Ddv] [-f tracefile]\n", PACKAGE_NAME);
    fprintf(stderr, "         %s --demo\n", PACKAGE_NAME);
    fprintf(stderr, "         %s --designer [file.rex]\n", PACKAGE_NAME);
    fprintf(stderr, "         %s -h | -u | -V\n\nOptions:\n", PACKAGE_NAME);
    for (const OptionHelp &o : OPTION_HELP) fprintf(stderr, "  %-15s %s\n", o.option, o.text);
    fputc('\n', stderr);
}

/* -V and --version: the package's version, the interpreter's and GTK's. */
int Version(void)
{
    char regina[100] = "";
    RXSTRING text = {sizeof regina - 1, regina};
    ReginaVersion(&text);
    regina[text.strlength < sizeof regina ? text.strlength : sizeof regina - 1] = '\0';
    DWEnv env;
    dw_environment_query(&env);
    printf("%s %s (%s)\nRegina %s\nGTK %d.%d.%d\n", PACKAGE_NAME, PACKAGE_VERSION, PACKAGE_DATE, regina,
           env.DWMajorVersion, env.DWMinorVersion, env.DWSubVersion);
    return 0;
}

/* A program of the examples (the demo browser examples/demo.rex, the
   designer examples/designer/designer.rex): beside the executable in a
   build tree (build/examples/..., copied there by the build), else where
   it is installed with the other examples. */
std::string ExampleProgram(const char *name)
{
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string dir(self, (size_t)n);
        dir.erase(dir.find_last_of('/') + 1);
        std::string beside = dir + "examples/" + name;
        if (access(beside.c_str(), R_OK) == 0) return beside;
    }
    return std::string(VANTEL_DOCDIR "/examples/") + name;
}

/* The program text read from standard input (-i).  It runs from storage
   under the name regina gives such a program, "<stdin>": PARSE SOURCE and
   the error messages name it as regina does, and no copy is left anywhere. */
const char *const STDIN_NAME = "<stdin>";

/* Whether a program text holds a clause at all: the interpreter cannot run
   one from storage that is only blanks, semicolons, comments and a "#!"
   line (such a program does nothing; "nop" then stands in for it).  An
   unfinished comment counts as a clause, so that the interpreter reports
   it. */
bool HasClause(const std::string &text)
{
    size_t i = 0, n = text.size();
    if (text.compare(0, 2, "#!") == 0 && (i = text.find('\n')) == std::string::npos) return false;
    while (i < n) {
        char ch = text[i];
        if (ch == ' ' || ch == ';' || (ch >= '\t' && ch <= '\r')) {
            ++i;
        } else if (ch == '/' && i + 1 < n && text[i + 1] == '*') {
            int depth = 1;
            for (i += 2; i < n && depth > 0;) {
                if (text.compare(i, 2, "/*") == 0) ++depth, i += 2;
                else if (text.compare(i, 2, "*/") == 0) --depth, i += 2;
                else ++i;
            }
            if (depth > 0) return true;
        } else if (ch == '-' && i + 1 < n && text[i + 1] == '-') {
            i = text.find('\n', i);
            if (i == std::string::npos) return false;
        } else {
            return true;
        }
    }
    return false;
}

std::string ReadStdin(void)
{
    std::string text;
    char chunk[65536];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, stdin)) > 0;) text.append(chunk, n);
    return text;
}

/* The words after the program name, joined by single blanks. */
std::string JoinWords(int argc, char *argv[], int first)
{
    std::string joined;
    for (int i = first; i < argc; ++i) {
        if (i > first) joined += ' ';
        joined += argv[i];
    }
    return joined;
}

/* A file the interpreter can run: readable, and not a directory. */
bool Readable(const char *path)
{
    struct stat st;
    return access(path, R_OK) == 0 && stat(path, &st) == 0 && !S_ISDIR(st.st_mode);
}

/* The program's result as the exit status, as stock regina takes it: a
   whole number as REXX writes it ("1e2" is 100, " 7 " is 7, "-1" is 255)
   within 32 bits; 0 for any other result ("1.5", "12abc", "12 34",
   99999999999). */
int ExitStatusOf(const RXSTRING &text)
{
    RxWhole w;
    if (!text.strptr || !RxParseWhole(text.strptr, text.strlength, &w) || !w.exact) return 0;
    if (w.negative ? w.magnitude > 2147483648u : w.magnitude > 2147483647u) return 0;
    return w.negative ? (int)(0 - (int64_t)w.magnitude) : (int)w.magnitude;
}

/* Unknown functions are not run as shell commands: a misspelled DW_ name
   is then Error 43 (routine not found) instead of a command that fails on
   the side.  Regina takes its default options from REGINA_OPTIONS; the
   user's own options there come after ours, and a program may still say
   OPTIONS EXT_COMMANDS_AS_FUNCS. */
void DefaultOptions(void)
{
    const char *own = getenv("REGINA_OPTIONS");
    std::string options = "NOEXT_COMMANDS_AS_FUNCS";
    if (own && *own) options += std::string(" ") + own;
    setenv("REGINA_OPTIONS", options.c_str(), 1);
}

/* Stock regina takes SIGHUP as it takes SIGINT and SIGTERM: HALT at the
   next clause, described "SIGHUP".  An interpreter started by a program of
   its own puts another handler on SIGHUP (its HALT is described "Program
   interrupted").  The initialisation exit runs once the interpreter's
   handlers are in place and before the first clause: SIGHUP gets the one
   SIGINT has. */
LONG APIENTRY HostInitExit(LONG exitno, LONG subfunc, PEXIT parm)
{
    struct sigaction interrupt;
    if (sigaction(SIGINT, nullptr, &interrupt) == 0) sigaction(SIGHUP, &interrupt, nullptr);
    return RxInitExit(exitno, subfunc, parm);
}

}  // namespace

int main(int argc, char *argv[])
{
    DefaultOptions();   /* before the first call into the interpreter, which reads them */
    DoVidoageContext *ctx = GetDoVidoageContext();
    if (!ctx) {
        fprintf(stderr, "%s: out of memory\n", argv[0]);
        return 1;
    }
    ctx->trace = stderr;
    snprintf(ctx->trace_file, sizeof ctx->trace_file, "%s", "stderr");
    snprintf(ctx->constant_prefix, sizeof ctx->constant_prefix, "%s", "!");

    bool from_stdin = false, console = false;
    const char *trace_file = nullptr;
    /* --demo, --designer: the demo browser or the designer, as if named
       as the program (the designer's file, if any, is its argument) */
    std::string tool;
    if (argc > 1 && strcmp(argv[1], "--demo") == 0) tool = ExampleProgram("demo.rex");
    if (argc > 1 && strcmp(argv[1], "--designer") == 0) tool = ExampleProgram("designer/designer.rex");
    if (!tool.empty()) argv[1] = &tool[0];
    const RxFunctionTableEntry *table = FunctionTable();
    if (argc > 1 && strcmp(argv[1], "--version") == 0) return Version();
    for (int opt; (opt = NextOption(argc, argv, OPTIONS)) != -1;) {
        switch (opt) {
        case 'D': ctx->run_flags |= RXRUN_INTERNAL; break;
        case 'd': ctx->run_flags |= RXRUN_VARDEBUG; break;
        case 'v': ctx->run_flags |= RXRUN_CALLTRACE; break;
        case 'i': from_stdin = true; break;
        case 'c': console = true; break;
        case 'u':
            DeregisterRxFunctions(ctx, table, 1);
            return 0;
        case 'f': trace_file = opt_value; break;
        case 'V': return Version();
        default:
            Usage();
            return 1;
        }
    }

    std::string program, source;
    RXSTRING instore[2] = {{0, nullptr}, {0, nullptr}};
    bool in_storage = false;
    if (console && opt_index < argc) {
        Usage();
        return 1;
    } else if (console) {
    } else if (opt_index < argc) {
        program = argv[opt_index++];
        if (!Readable(program.c_str())) {
            fprintf(stderr, "Could not read file: %s\n", program.c_str());
            return 1;
        }
        /* The interpreter finds a bare file name only with a directory part. */
        if (program.find('/') == std::string::npos) program = "./" + program;
    } else if (!from_stdin) {
        Usage();
        return 1;
    } else {
        source = ReadStdin();
        if (!HasClause(source)) source = "nop";
        program = STDIN_NAME;
        UseProgramText(STDIN_NAME, source);   /* for the procedures of DW_thread_new */
        instore[0].strptr = &source[0];
        instore[0].strlength = (ULONG)source.size();
        in_storage = true;
    }

    /* No words after the program name: no argument at all. */
    std::string words = JoinWords(argc, argv, opt_index);
    RXSTRING argument = {(ULONG)words.size(), opt_index < argc ? &words[0] : nullptr};

    int rc = 0;
    InitDoVidoage(ctx, HostInitialiser, PACKAGE_STEM, &rc);
    if (rc) return rc;
    if (trace_file) RxSetTraceFile(ctx, trace_file);
    if ((rc = RegisterRxFunctions(ctx, table)) != 0) return rc;
    if ((rc = RegisterRxSubcom(ctx, nullptr)) != 0) return rc;
    char exit_name[32];
    snprintf(exit_name, sizeof exit_name, "%s%s", PACKAGE_NAME, "INIT");
    if ((rc = RegisterRxInit(ctx, HostInitExit, exit_name)) != 0) return rc;
    /* the trace line of a failing command shows its status, as regina's does */
    char trace_exit_name[32];
    snprintf(trace_exit_name, sizeof trace_exit_name, "%s%s", PACKAGE_NAME, "TRACE");
    if (RexxRegisterExitExe(trace_exit_name, RxCommandTraceExit, nullptr) != RXEXIT_OK) return 1;

    RxEnterFunction(ctx, HostInitialiser, PACKAGE_STEM, PACKAGE_NAME, 0, nullptr);
    RXSYSEXIT exits[] = {
        {exit_name, RXINI},
        {trace_exit_name, RXCMD},
        {trace_exit_name, RXSIO},
        {nullptr, RXENDLST},
    };
    char buffer[250] = "";
    RXSTRING returned = {sizeof buffer, buffer};
    SHORT return_code = 0;
    APIRET status = console ? RunConsole(exits, &return_code, &returned)
                            : RexxStart(argument.strptr ? 1 : 0, &argument, program.c_str(),
                                        in_storage ? instore : nullptr, PACKAGE_NAME, RXCOMMAND, exits, &return_code,
                                        &returned);
    if (instore[1].strptr) RexxFreeMemory(instore[1].strptr);   /* the interpreter's image of the text */
    /* the result as REXX sees it: "exit 1e2" ends with 100, as with regina */
    rc = returned.strptr ? ExitStatusOf(returned) : return_code;
    /* The interpreter could not run the program (a syntax error, for one):
       that is a failure, not the return code 0.  Like stock regina, the
       status is then the negated error number. */
    if ((LONG)status < 0 && rc == 0) rc = (int)(LONG)status;
    if (returned.strptr && returned.strptr != buffer) RexxFreeMemory(returned.strptr);

    /* Threads still running end now; one that does not end in time is cut
       off with the process (the exit status stays the program's). */
    if (EndThreads(END_THREADS_MS) != 0) {
        fflush(nullptr);
        _exit(rc);
    }
    if (!ctx->terminated) {
        RxExitFunction(ctx, PACKAGE_NAME, rc);
        TermDoVidoage(ctx, HostTerminator, table, PACKAGE_NAME, 0);
    }
    return rc;
}
