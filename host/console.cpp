/*
 * console.cpp - vantel -c: an interactive REXX console.
 *
 * One interpreter runs one driver program (DRIVER, below) for the whole
 * session.  The driver INTERPRETs each piece of input at its own level, so
 * the variables, windows and event connections a line makes are there for
 * the next.  It gets its input from !ConsoleRead, a function of this file,
 * which waits for the terminal inside the toolkit's event loop: while the
 * prompt waits, windows are drawn and events call their procedures (from
 * inside !ConsoleRead, as they do from inside DW_main), and a key typed
 * while events come is read at once.
 *
 * The waiting: a small thread of ours only polls standard input and says
 * when there is something to read: to the prompt by posting an event
 * semaphore, on which the program's thread waits with dw_event_wait (on the
 * GUI thread that turns the event loop); while a line runs, by a toolkit
 * timer of 0 ms, so that a line waiting in DW_main (or a dialog) gets its
 * prompt back and what is typed there runs inside that loop (the driver's
 * !Nested), as an event procedure would.  Line editing (libedit, in its
 * callback form) runs on the program's thread only, one key at a time, so
 * output of event procedures (SAY, through the RXSIO exit) can take the
 * prompt away and put it back.
 *
 * Procedures: "define NAME" ... "end NAME" keeps the lines between as the
 * procedure's body.  The program's text has no label for it, so a call
 * comes here instead: "call NAME" and NAME() through an external function of
 * that name, events through the events layer's fallback for procedures the
 * program has no label for (SetProcedureFallback).  Both call the driver's
 * label !Procedure back, which INTERPRETs the body: it runs at the session's
 * level with the session's variables, and its RETURN returns from
 * !Procedure with the caller's arguments as its own.
 */
#include "console.h"
#include "../events/events.h"
#include "../toolkit/dw.h"

#include <editline/readline.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <map>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

/* The driver.  It has no variables of its own (the session's are the
   user's); its labels and functions start with "!".  An error, or Ctrl-C
   while a line runs, ends up in !Failed or !Halted: at the session's level
   it goes back to the prompt, inside a procedure it ends the procedure. */
const char DRIVER[] =
    "/* vantel -c */\n"
    "if DW_init() \\= 0 then call !ConsoleNote 'no display: windows cannot be shown'\n"
    "!Top:\n"
    "signal on syntax name !Failed\n"
    "signal on halt name !Halted\n"
    "do forever\n"
    "    interpret !ConsoleRead()\n"
    "end\n"
    "!Failed:\n"
    "    call !ConsoleError rc, errortext(rc), condition('D')\n"
    "    if !ConsoleDepth() > 0 then return 0\n"
    "    signal !Top\n"
    "!Halted:\n"
    "    call !ConsoleError 4, errortext(4), ''\n"
    "    if !ConsoleDepth() > 0 then return 0\n"
    "    signal !Top\n"
    "!Procedure:\n"
    "    interpret !ConsoleBody()\n"
    "    return\n"
    "!Nested:\n"
    "    interpret !ConsoleTake()\n"
    "    return 0\n";

const char *const PROMPT = "> ";
const char *const MORE = "... ";

std::string Upper(const char *s, size_t n)
{
    std::string u(s, n);
    for (char &c : u)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    return u;
}
std::string Upper(const std::string &s) { return Upper(s.data(), s.size()); }

std::string Trim(const std::string &s)
{
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

bool SymbolChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || strchr("_.!?@#$", c);
}

bool IsSymbol(const std::string &s)
{
    if (s.empty() || (s[0] >= '0' && s[0] <= '9') || s[0] == '.') return false;
    for (char c : s)
        if (!SymbolChar(c)) return false;
    return true;
}

/* ---- output that keeps the prompt ------------------------------------ */

struct Terminal {
    bool tty = false;          /* standard input is a terminal: line editing */
    bool prompting = false;    /* the prompt is on the screen, waiting for keys */
    bool reading = false;      /* a read is under way (a nested one is refused) */
} term;

/* Writes one line of output; while the prompt waits, it goes above it and
   the prompt with what was typed so far comes back below. */
void Print(FILE *to, const char *text, size_t length)
{
    if (term.prompting) {
        fputs("\r\033[K", stdout);
        fflush(stdout);
    }
    fwrite(text, 1, length, to);
    fputc('\n', to);
    fflush(to);
    if (term.prompting) rl_forced_update_display();
}

void PrintText(FILE *to, const std::string &text) { Print(to, text.data(), text.size()); }

/* ---- waiting for input while events come ----------------------------- */

/* The watcher thread polls standard input while it is armed.  When there
   is something to read it disarms and says so: to the console's read (the
   prompt waits in WaitForInput) through the event semaphore, and otherwise
   (a line runs, maybe waiting in DW_main) through a toolkit timer of 0 ms,
   whose function reads the input on the GUI thread as soon as the event
   loop turns (OnInput).  Whoever has read what there was arms it again. */
struct Input {
    HEV readable = 0;          /* posted for the prompt when fd 0 can be read */
    std::mutex lock;
    std::condition_variable ask;
    bool armed = false;        /* the watcher is to poll */
    bool prompt = false;       /* the prompt waits in WaitForInput */
    bool closing = false;      /* the session has ended: the watcher calls nothing more */
    bool busy = false;         /* the watcher is handing its timer over to the GUI thread */
};
/* never destroyed: the watcher still waits on it while the process ends */
Input &input = *new Input;

int OnInput(void *);

bool Readable(void)
{
    struct pollfd p = {0, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

void Arm(void)
{
    {
        std::lock_guard<std::mutex> lk(input.lock);
        input.armed = true;
    }
    input.ask.notify_one();
}

void *Watch(void *)
{
    std::unique_lock<std::mutex> lk(input.lock);
    for (;;) {
        input.ask.wait(lk, [] { return input.armed; });
        lk.unlock();
        struct pollfd p = {0, POLLIN, 0};
        while (poll(&p, 1, -1) < 0 && errno == EINTR) {
        }
        lk.lock();
        input.armed = false;
        if (input.closing) continue;
        if (input.prompt) {
            dw_event_post(input.readable);
        } else {
            input.busy = true;
            lk.unlock();   /* the hand-over waits for the GUI thread, which may want the lock */
            dw_timer_connect(0, (void *)OnInput, nullptr);
            lk.lock();
            input.busy = false;
        }
    }
    return nullptr;
}

/* At the end of the session, before the process ends and its statics go
   (the toolkit's hand-over queue among them): the watcher calls nothing
   more, and one that is handing a timer over is served first (the loop
   turns meanwhile, as the hand-over waits for it).  Input at its end
   (a pipe that has closed) wakes the watcher at once, so a session whose
   last line is EXIT has one in flight as it ends. */
void StopWatcher(void)
{
    std::unique_lock<std::mutex> lk(input.lock);
    input.closing = true;
    input.armed = false;
    while (input.busy) {
        lk.unlock();
        dw_main_iteration();
        lk.lock();
    }
}

bool StartWatcher(void)
{
    input.readable = dw_event_new();
    if (!input.readable) return false;
    /* the watcher takes no signals: they are the program's thread's */
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    pthread_t t;
    int failed = pthread_create(&t, nullptr, Watch, nullptr);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (failed) return false;
    pthread_detach(t);
    return true;
}

enum class Woke { Input, Interrupt };

/* Turns the event loop until standard input can be read, or a terminating
   signal came (PendingHalt is then set). */
Woke WaitForInput(void)
{
    for (;;) {
        if (PendingHalt) return Woke::Interrupt;
        if (Readable()) return Woke::Input;
        {
            std::lock_guard<std::mutex> lk(input.lock);
            input.prompt = true;
            input.armed = true;
        }
        input.ask.notify_one();
        dw_event_wait(input.readable, DW_TIMEOUT_INFINITE);
        dw_event_reset(input.readable);
    }
}

void PromptDone(void)
{
    std::lock_guard<std::mutex> lk(input.lock);
    input.prompt = false;
}

/* A terminating signal at the prompt: Ctrl-C (SIGINT) drops what was typed;
   another ends the session.  Either way it is used up here. */
bool TakeInterrupt(void)
{
    bool quit = PendingHalt != SIGINT;
    PendingHalt = 0;
    dw_interrupt_clear();
    return quit;
}

/* libedit hands the finished line here (null at the end of input). */
struct Edited {
    bool done = false;
    bool eof = false;
    std::string line;
} edited;

void OnLine(char *line)
{
    edited.done = true;
    edited.eof = line == nullptr;
    edited.line = line ? line : "";
    free(line);
}

/* The input read so far: the lines of a piece not yet complete, or of a
   procedure being defined; what was read of a line that has not ended
   (no terminal). */
struct Reader {
    std::string text, defining, body;
    bool editing = false;      /* libedit's handler is installed: the prompt shows */
    std::string buffered;
    bool ended = false;
} reader;

void Reset(void)
{
    reader.text.clear(), reader.defining.clear(), reader.body.clear();
}

/* The prompt shows, with line editing on a terminal. */
void Begin(const char *prompt = nullptr)
{
    if (!term.tty || reader.editing) return;
    if (!prompt) prompt = reader.text.empty() && reader.defining.empty() ? PROMPT : MORE;
    rl_callback_handler_install(prompt, OnLine);
    reader.editing = term.prompting = true;
}

void End(void)
{
    if (!reader.editing) return;
    rl_callback_handler_remove();
    reader.editing = term.prompting = false;
}

void Remember(const std::string &line)
{
    if (Trim(line).empty()) return;
    HIST_ENTRY *last = history_length ? history_get(history_base + history_length - 1) : nullptr;
    if (!last || line != last->line) add_history(line.c_str());
}

enum class Got { Line, More, End };

/* One line as far as it can be read without waiting. */
Got NextLine(std::string &line, const char *prompt = nullptr)
{
    for (;;) {
        if (term.tty) {
            if (!Readable()) return Got::More;
            Begin(prompt);
            edited = Edited();
            rl_callback_read_char();
            if (!edited.done) continue;
            End();
            if (edited.eof) {
                fputc('\n', stdout);
                fflush(stdout);
                return Got::End;
            }
            line = edited.line;
            Remember(line);
            return Got::Line;
        }
        size_t nl = reader.buffered.find('\n');
        if (nl != std::string::npos) {
            line = reader.buffered.substr(0, nl);
            reader.buffered.erase(0, nl + 1);
            return Got::Line;
        }
        if (reader.ended) {
            if (reader.buffered.empty()) return Got::End;
            line.swap(reader.buffered);
            reader.buffered.clear();
            return Got::Line;
        }
        if (!Readable()) return Got::More;
        char chunk[4096];
        ssize_t n = read(0, chunk, sizeof chunk);
        if (n > 0) reader.buffered.append(chunk, (size_t)n);
        else if (n == 0 || errno != EINTR) reader.ended = true;
    }
}

/* One line for PULL from the terminal (no prompt), events running while it
   waits; false at the end of input or on Ctrl-C. */
bool ReadPulled(std::string &line)
{
    End();
    term.reading = true;
    Got got;
    while ((got = NextLine(line, "")) == Got::More) {
        if (WaitForInput() == Woke::Interrupt) {
            TakeInterrupt();
            End();
            got = Got::End;
            break;
        }
    }
    PromptDone();
    term.reading = false;
    return got == Got::Line;
}

/* ---- when a piece of input is complete -------------------------------- */

/* What a text of REXX leaves open at its end: DO and SELECT blocks not yet
   ENDed, a comment, a continuation comma. */
struct Open {
    int blocks = 0;
    bool comment = false;
    bool comma = false;
};

/* The words of one clause decide its block: DO and SELECT open one, END
   closes one.  IF ... THEN, WHEN ... THEN, ELSE and OTHERWISE are taken
   off the front first; "do = 1" and "do:" are no DO. */
void Clause(const std::vector<std::string> &tokens, Open &open)
{
    size_t k = 0;
    while (k < tokens.size()) {
        std::string w = Upper(tokens[k]);
        if (w == "THEN" || w == "ELSE" || w == "OTHERWISE") {
            ++k;
            continue;
        }
        if (w == "IF" || w == "WHEN") {
            size_t t = k + 1;
            while (t < tokens.size() && Upper(tokens[t]) != "THEN") ++t;
            if (t == tokens.size()) return;
            k = t + 1;
            continue;
        }
        break;
    }
    if (k >= tokens.size()) return;
    std::string w = Upper(tokens[k]);
    if (k + 1 < tokens.size() && (tokens[k + 1] == "=" || tokens[k + 1] == ":")) return;
    if (w == "DO" || w == "SELECT") ++open.blocks;
    else if (w == "END") --open.blocks;
}

Open Scan(const std::string &text)
{
    Open open;
    std::vector<std::string> tokens;
    int comment = 0;
    bool comma = false;       /* the last token so far is a comma */
    bool continued = false;   /* a line ended in a comma, nothing after it yet */
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (comment) {
            if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') --comment, ++i;
            else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') ++comment, ++i;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            ++comment, ++i;
            continue;
        }
        if (c == '\n') {
            if (!comma) {
                Clause(tokens, open);
                tokens.clear();
            } else {
                tokens.pop_back();   /* the clause goes on on the next line */
                comma = false;
                continued = true;
            }
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\r') continued = false;
        if (c == ' ' || c == '\t' || c == '\r') continue;
        if (c == ';') {
            Clause(tokens, open);
            tokens.clear();
            comma = false;
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t end = text.find_first_of(std::string(1, c) + "\n", i + 1);
            if (end == std::string::npos) end = text.size();
            i = end < text.size() && text[end] == '\n' ? end - 1 : end;
            tokens.push_back("''");
            comma = false;
            continue;
        }
        if (SymbolChar(c)) {
            size_t j = i;
            while (j < text.size() && SymbolChar(text[j])) ++j;
            tokens.push_back(text.substr(i, j - i));
            i = j - 1;
            comma = false;
            continue;
        }
        tokens.push_back(std::string(1, c));
        comma = c == ',';
    }
    if (!comma && !continued) Clause(tokens, open);
    open.comment = comment > 0;
    open.comma = comma || continued;
    return open;
}

bool Complete(const std::string &text)
{
    Open o = Scan(text);
    return o.blocks <= 0 && !o.comment && !o.comma;
}

/* ---- the session's procedures ----------------------------------------- */

struct Procedure {
    std::string name;   /* as the definition spelt it */
    std::string body;
};
std::map<std::string, Procedure> procedures;     /* by the name in upper case */
std::vector<std::string> running;                /* procedures being run, innermost last */

APIRET RunProcedure(const std::string &name, LONG count, PRXSTRING args, PSHORT rc, PRXSTRING result)
{
    if (!procedures.count(name)) return RX_CB_BADN;
    running.push_back(name);
    APIRET status = RexxCallBack("!PROCEDURE", count, args, rc, result);
    running.pop_back();
    return status;
}

APIRET EventFallback(const char *name, LONG count, PRXSTRING args, PSHORT rc, PRXSTRING result)
{
    return RunProcedure(Upper(name, strlen(name)), count, args, rc, result);
}

/* Puts text into a function's result: the interpreter's 256 bytes, or
   memory of its own for more; 1 (error 40) when there is none. */
APIRET Result(PRXSTRING ret, const std::string &text)
{
    if (text.size() > ret->strlength || !ret->strptr) {
        char *p = (char *)RexxAllocateMemory(text.size() + 1);
        if (!p) return 1;
        ret->strptr = p;
    }
    memcpy(ret->strptr, text.data(), text.size());
    ret->strlength = text.size();
    return 0;
}

/* "call NAME ..." and NAME(...) of a procedure typed in the session */
APIRET APIENTRY CallProcedure(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING ret)
{
    SHORT rc = 0;
    char buffer[256];
    RXSTRING result = {sizeof buffer, buffer};
    APIRET status = RunProcedure(Upper(name, strlen(name)), (LONG)argc, argv, &rc, &result);
    if (status != RX_CB_OK) return 1;
    if (!result.strptr) {   /* RETURN without a value: no result */
        ret->strptr = nullptr;
        ret->strlength = 0;
        return 0;
    }
    APIRET r = Result(ret, std::string(result.strptr, result.strlength));
    if (result.strptr != buffer) RexxFreeMemory(result.strptr);
    return r;
}

/* Keeps a procedure; false (said why) when its name cannot be one. */
bool Define(const std::string &name, const std::string &body)
{
    std::string upper = Upper(name);
    if (!procedures.count(upper)) {
        if (RexxQueryFunction(upper.c_str()) == RXFUNC_OK) {
            PrintText(stderr, "define: " + name + " is a function already; choose another name");
            return false;
        }
        if (RexxRegisterFunctionExe(upper.c_str(), CallProcedure) != RXFUNC_OK) {
            PrintText(stderr, "define: " + name + " cannot be registered");
            return false;
        }
    }
    procedures[upper] = Procedure{name, body};
    return true;
}

/* ---- help ----------------------------------------------------------- */

const char HELP[] =
    "Each line runs at once; variables, windows and events stay for the next.\n"
    "A line ending in a comma, an open DO or SELECT, or an open comment goes on\n"
    "on the next line (prompt \"...\").  Events run while the prompt waits.\n"
    "  define NAME ... end NAME   a procedure: events and \"call NAME\" run it with\n"
    "                             the session's variables; parse arg as usual\n"
    "  ?DW_name                   the function's call form and first line\n"
    "  ?DW_part                   the functions whose names start so\n"
    "  exit                       leaves (Ctrl-D too); Ctrl-C drops a line or\n"
    "                             stops the one running";

void Help(const std::string &what)
{
    std::string name = Upper(Trim(what));
    if (name.empty()) {
        PrintText(stdout, HELP);
        return;
    }
    std::vector<const ConsoleHelp *> starting;
    for (const ConsoleHelp *h = CONSOLE_HELP; h->name; ++h) {
        if (name == h->name) {
            PrintText(stdout, h->call);
            PrintText(stdout, std::string("    ") + h->first);
            return;
        }
        if (strncmp(h->name, name.c_str(), name.size()) == 0) starting.push_back(h);
    }
    if (starting.empty()) {
        PrintText(stdout, "no function " + Trim(what) + " in the reference");
        return;
    }
    for (const ConsoleHelp *h : starting) PrintText(stdout, h->call);
}

/* ---- reading the pieces of input ------------------------------------- */

/* One line of input: true when it completes a piece, which is then in out. */
bool Line(const std::string &line, std::string &out)
{
    std::string trimmed = Trim(line);
    if (!reader.defining.empty()) {
        /* "end NAME" where the body's own blocks are closed ends it */
        size_t blank = trimmed.find_first_of(" \t");
        if (blank != std::string::npos && Upper(trimmed.substr(0, blank)) == "END" &&
            Upper(Trim(trimmed.substr(blank))) == Upper(reader.defining) && Scan(reader.body).blocks <= 0) {
            Define(reader.defining, reader.body);
            Reset();
            return false;
        }
        reader.body += line + "\n";
        return false;
    }
    if (reader.text.empty()) {
        if (trimmed.empty()) return false;
        if (trimmed[0] == '?') {
            Help(trimmed.substr(1));
            return false;
        }
        size_t blank = trimmed.find_first_of(" \t");
        if (blank != std::string::npos && Upper(trimmed.substr(0, blank)) == "DEFINE") {
            std::string name = Trim(trimmed.substr(blank));
            if (IsSymbol(name) && name.find('.') == std::string::npos) reader.defining = name;
            else PrintText(stderr, "define: the name must be a REXX symbol without a period");
            return false;
        }
    }
    reader.text += line + "\n";
    if (!Complete(reader.text)) return false;
    out.swap(reader.text);
    Reset();
    return true;
}

enum class Step { More, Piece, End };

/* Reads what there is to read without waiting: Piece when a piece is
   complete (in out), End at the end of input, More when it needs more. */
Step Pump(std::string &out)
{
    for (;;) {
        std::string line;
        Got got = NextLine(line);
        if (got == Got::More) return Step::More;
        if (got == Got::End) return Step::End;
        if (Line(line, out)) return Step::Piece;
        Begin();   /* the prompt for the next line */
    }
}

/* ---- the driver's functions ------------------------------------------- */

/* The next piece of input to run: one line, or the lines up to where a
   block, a comment or a continuation closes; "exit" at the end of input. */
APIRET APIENTRY ConsoleRead(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING ret)
{
    PackageCall waiting;   /* a terminating signal interrupts the wait */
    /* the interpreter puts its own handler back when it has handled a
       signal itself (Ctrl-C while a line ran): ours again */
    RxKeepHaltHandlers();
    term.reading = true;
    std::string out;
    for (;;) {
        Begin();
        Step step = Pump(out);
        if (step == Step::Piece) break;
        if (step == Step::End) {
            out = "exit";
            break;
        }
        if (WaitForInput() == Woke::Interrupt) {
            bool quit = TakeInterrupt();
            End();
            fputs(quit ? "\n" : "^C\n", stdout);
            fflush(stdout);
            Reset();
            if (quit) {
                out = "exit 252";
                break;
            }
        }
    }
    End();
    PromptDone();
    term.reading = false;
    /* what is typed while the piece runs is read in the event loop, where
       the prompt shows as soon as the loop turns (in DW_main, say) */
    Arm();
    dw_timer_connect(0, (void *)OnInput, nullptr);
    return Result(ret, out);
}

/* Input while a line runs and the event loop turns (DW_main, a dialog, a
   message box): the prompt comes back with the first key, and a piece
   typed there runs at once, nested in the loop as an event procedure runs
   (the driver's !Nested).  At the prompt of ConsoleRead it only wakes the
   wait. */
std::vector<std::string> pieces;   /* the pieces being run so, innermost last */

int OnInput(void *)
{
    {
        std::lock_guard<std::mutex> lk(input.lock);
        if (input.closing) return 0;
    }
    if (term.reading) {
        dw_event_post(input.readable);
        return 0;
    }
    Begin();
    std::string out;
    Step step = Pump(out);
    if (step != Step::More) {
        End();
        pieces.push_back(step == Step::Piece ? out : "exit");
        SHORT rc = 0;
        char buffer[64];
        RXSTRING result = {sizeof buffer, buffer};
        RexxCallBack("!NESTED", 0, nullptr, &rc, &result);
        if (result.strptr && result.strptr != buffer) RexxFreeMemory(result.strptr);
        pieces.pop_back();
        if (!term.reading) Begin();
    }
    if (!term.reading) Arm();
    return 0;
}

APIRET APIENTRY ConsoleTake(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING ret)
{
    return Result(ret, pieces.empty() ? "" : pieces.back());
}

APIRET APIENTRY ConsoleBody(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING ret)
{
    return Result(ret, running.empty() ? "" : procedures[running.back()].body);
}

APIRET APIENTRY ConsoleDepth(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING ret)
{
    return Result(ret, std::to_string(running.size() + pieces.size()));
}

std::string Arg(ULONG argc, PRXSTRING argv, ULONG i)
{
    return i < argc && argv[i].strptr ? std::string(argv[i].strptr, argv[i].strlength) : "";
}

/* Error rc, text, detail: says what went wrong and where. */
APIRET APIENTRY ConsoleError(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING ret)
{
    std::string text = "Error " + Arg(argc, argv, 0) + ": " + Arg(argc, argv, 1);
    std::string detail = Arg(argc, argv, 2);
    if (!detail.empty() && detail != Arg(argc, argv, 1)) text += ": " + detail;
    if (!running.empty()) text += " (in " + procedures[running.back()].name + ")";
    PrintText(stderr, text);
    ret->strlength = 0;
    return 0;
}

APIRET APIENTRY ConsoleNote(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING ret)
{
    PrintText(stderr, "vantel: " + Arg(argc, argv, 0));
    ret->strlength = 0;
    return 0;
}

/* SAY and trace output keep the prompt; PULL from the terminal reads a
   line here, with events running while it waits. */
LONG APIENTRY SioExit(LONG function, LONG sub, PEXIT parm)
{
    if (function != RXSIO) return RXEXIT_NOT_HANDLED;
    if (sub == RXSIOSAY || sub == RXSIOTRC) {
        RXSIOSAY_PARM *p = (RXSIOSAY_PARM *)parm;
        Print(sub == RXSIOSAY ? stdout : stderr, p->rxsio_string.strptr ? p->rxsio_string.strptr : "",
              p->rxsio_string.strlength);
        return RXEXIT_HANDLED;
    }
    if (sub == RXSIOTRD && !term.reading) {
        RXSIOTRD_PARM *p = (RXSIOTRD_PARM *)parm;
        std::string line;
        if (!ReadPulled(line)) line.clear();
        if (Result(&p->rxsiotrd_retc, line)) return RXEXIT_RAISE_ERROR;
        return RXEXIT_HANDLED;
    }
    return RXEXIT_NOT_HANDLED;
}

/* Tab completes the names of the functions (as the reference spells them)
   and of the session's procedures. */
char *CompleteName(const char *text, int state)
{
    static std::vector<std::string> names;
    static size_t next;
    if (state == 0) {
        names.clear();
        next = 0;
        std::string want = Upper(text, strlen(text));
        for (const ConsoleHelp *h = CONSOLE_HELP; h->name; ++h) {
            if (strncmp(h->name, want.c_str(), want.size()) != 0) continue;
            const char *at = strcasestr(h->call, h->name);
            names.push_back(at ? std::string(at, strlen(h->name)) : h->name);
        }
        for (const auto &p : procedures)
            if (p.first.compare(0, want.size(), want) == 0) names.push_back(p.second.name);
    }
    return next < names.size() ? strdup(names[next++].c_str()) : nullptr;
}

char **Completions(const char *text, int, int)
{
    rl_attempted_completion_over = 1;   /* names only, never file names */
    return rl_completion_matches(text, CompleteName);
}

std::string HistoryFile(void)
{
    const char *own = getenv("VANTEL_HISTORY");
    if (own) return own;
    const char *home = getenv("HOME");
    return home && *home ? std::string(home) + "/.vantel_history" : "";
}

}  // namespace

APIRET RunConsole(const RXSYSEXIT *exits, PSHORT return_code, PRXSTRING returned)
{
    term.tty = isatty(0) && isatty(1);
    if (!StartWatcher()) {
        fprintf(stderr, "vantel: the console cannot watch its input\n");
        return (APIRET)-1;
    }
    struct {
        const char *name;
        RexxFunctionHandler *fn;
    } functions[] = {
        {"!CONSOLEREAD", ConsoleRead}, {"!CONSOLEBODY", ConsoleBody}, {"!CONSOLEDEPTH", ConsoleDepth},
        {"!CONSOLEERROR", ConsoleError}, {"!CONSOLENOTE", ConsoleNote}, {"!CONSOLETAKE", ConsoleTake},
    };
    for (auto &f : functions) RexxRegisterFunctionExe(f.name, f.fn);
    RexxRegisterExitExe("vantelCONSOLE", SioExit, nullptr);
    SetProcedureFallback(EventFallback);

    std::vector<RXSYSEXIT> all;
    for (const RXSYSEXIT *e = exits; e->sysexit_code != RXENDLST; ++e) all.push_back(*e);
    all.push_back({(PSZ) "vantelCONSOLE", RXSIO});
    all.push_back({nullptr, RXENDLST});

    std::string history = HistoryFile();
    if (term.tty) {
        rl_readline_name = "vantel";
        rl_catch_signals = 0;   /* terminating signals stay the package's (rexxpkg/halt.cpp) */
        rl_attempted_completion_function = Completions;
        rl_completion_append_character = '\0';   /* DW_or(: no blank before the parenthesis */
        using_history();
        stifle_history(1000);
        if (!history.empty()) read_history(history.c_str());
        printf("vantel %s console: REXX lines run at once.  ? for help, ?DW_name for a function, exit to leave.\n",
               PACKAGE_VERSION);
        fflush(stdout);
    }
    RXSTRING source[2] = {{sizeof DRIVER - 1, (char *)DRIVER}, {0, nullptr}};
    APIRET status = RexxStart(0, nullptr, "vantel -c", source, PACKAGE_NAME, RXCOMMAND, all.data(), return_code,
                              returned);
    /* an EXIT in a procedure that an event ran while the prompt waited
       leaves from inside the read: the terminal gets its own mode back */
    End();
    StopWatcher();
    /* the interpreter's image of the driver, made by RexxStart, is ours */
    if (source[1].strptr) RexxFreeMemory(source[1].strptr);
    if (term.tty && !history.empty()) write_history(history.c_str());
    return status;
}
