/*
 * threads.cpp - REXX procedures on threads of their own, event semaphores
 * and mutexes.
 *
 * Regina gives every thread an interpreter instance of its own, so a new
 * thread cannot call into the program's instance.  DW_thread_new('Worker',
 * a, b) instead starts a new instance on the new thread: it registers the
 * package there and runs the program's own text with one clause put in
 * front of its first line,
 *
 *     call WORKER arg(1), arg(2); exit;<the program's line 1>
 *
 * so the procedure runs with its arguments, and error messages, SIGL and
 * tracebacks keep the program's line numbers.  Its variables and its data
 * queues are its instance's own; threads share data through the package
 * (window data, semaphores, mutexes).
 *
 * The interpreter parses that text only on the first start of each
 * procedure with each number of arguments: RexxStart hands back the
 * tokenized program it made (instore[1]), and later starts on other
 * threads run that image without parsing.  Regina only reads the image
 * (many instances can run one at the same time) and takes the program's
 * lines from the text beside it (instore[0]) for tracebacks, SOURCELINE
 * and TRACE, so both are kept, read-only, until the program's end.
 *
 * A worker ends when its procedure returns, or at its next clause after
 * DW_thread_end (from any depth) or after the main program ended: the
 * package raises HALT in its instance and keeps the interpreter's report
 * of that halt to itself.
 *
 * HALT can only be raised from the worker's own thread: Regina's
 * RexxSetHalt takes a process and a thread id but ignores both and halts
 * the calling thread's instance, and its RexxStart refuses a halt exit
 * (RXHLT), which would have let the instance ask between clauses.  A
 * worker in a package call is reached when the call returns (its waits are
 * cut short).  A worker in plain REXX is reached through a signal: the
 * program's end queues a real-time signal, marked as the package's own, to
 * each worker's thread, and its handler, running there, calls RexxSetHalt
 * (which only sets the instance's halt flag, as the interpreter's own
 * signal handler does).
 */
#include "events.h"
#include "../rexxpkg/wrap.h"

#include <pthread.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

/* A worker's program text and the interpreter's tokenized form of it. */
struct Image {
    std::string source;
    RXSTRING tokens{0, nullptr};
    Image(std::string text, RXSTRING made) : source(std::move(text)), tokens(made) {}
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;
    ~Image()
    {
        if (tokens.strptr) RexxFreeMemory(tokens.strptr);
    }
};

struct Worker {
    CallbackRecord *record;
    std::string program;                         /* the program's file, as the interpreter names it */
    std::shared_ptr<const std::string> text;     /* the program's text */
    std::string key;                             /* its image's: the file and the first clause */
    std::shared_ptr<const Image> image;          /* made by an earlier start, or none yet */
    std::atomic<int> stop{0};
    DWTID id = 0;
    pthread_t thread{};
    bool can_signal = false;    /* its thread may take the stop signal (its instance is set up) */
    bool looked_up = false;     /* the first clause's call went looking outside the program */
    char label[100];
};

std::mutex workers_lock;
std::vector<Worker *> workers;                   /* running */
std::vector<DWTID> unjoined;                     /* every thread started, until EndThreads waits for it */
std::map<std::string, std::shared_ptr<const std::string>> texts;   /* read once per file */
/* made once per file and first clause; emptied at the program's end (a
   worker still running holds its own); the map itself is never destroyed,
   as a worker left running at exit may still add to it */
auto &images = *new std::map<std::string, std::shared_ptr<const Image>>;
thread_local Worker *current = nullptr;

/* The real-time signal that halts a worker's plain REXX (0: none was
   free), and the value that marks it as sent by the package: the handler
   ignores the same signal from anyone else. */
int stop_signal = 0;
const int STOP_MARK = 0x56544c48;

void OnStopSignal(int, siginfo_t *info, void *)
{
    if (info->si_code != SI_QUEUE || info->si_pid != getpid() || info->si_value.sival_int != STOP_MARK) return;
    int saved = errno;
    RxHaltThisThread();   /* stores the flag of this thread's instance */
    errno = saved;
}

/* The highest real-time signal that nothing else handles. */
void InstallStopSignal()
{
    for (int sig = SIGRTMAX; sig >= SIGRTMIN; --sig) {
        struct sigaction old;
        if (sigaction(sig, nullptr, &old) != 0) continue;
        if ((old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL) continue;
        struct sigaction now = {};
        now.sa_sigaction = OnStopSignal;
        now.sa_flags = SA_SIGINFO | SA_RESTART;
        sigfillset(&now.sa_mask);
        if (sigaction(sig, &now, nullptr) == 0) {
            stop_signal = sig;
            return;
        }
    }
}

const char INIT_EXIT[] = PACKAGE_NAME "THREADINIT";
const char SIO_EXIT[] = PACKAGE_NAME "THREADSIO";
const char FNC_EXIT[] = PACKAGE_NAME "THREADFNC";

/* A name that can stand in a CALL clause as a symbol (so that internal
   labels are found), and cannot bring any other text into the clause. */
bool IsSymbol(const char *name)
{
    if (!*name || isdigit((unsigned char)*name) || *name == '.') return false;
    for (const char *p = name; *p; ++p)
        if (!isalnum((unsigned char)*p) && !strchr("._!?@#$", *p)) return false;
    return true;
}

/* The file of the program running on this thread (from PARSE SOURCE). */
std::string ProgramFile()
{
    SHVBLOCK block;
    memset(&block, 0, sizeof block);
    block.shvcode = RXSHV_PRIV;
    char name[] = "SOURCE";
    block.shvname.strptr = name;
    block.shvname.strlength = strlen(name);
    if (RexxVariablePool(&block) != RXSHV_OK || !block.shvvalue.strptr) return "";
    std::string source(block.shvvalue.strptr, block.shvvalue.strlength);
    RexxFreeMemory(block.shvvalue.strptr);
    /* "<system> <how called> <file>": the file may hold blanks */
    size_t first = source.find(' ');
    size_t second = first == std::string::npos ? first : source.find(' ', first + 1);
    return second == std::string::npos ? "" : source.substr(second + 1);
}

}  // namespace

void UseProgramText(const char *name, const std::string &text)
{
    std::lock_guard<std::mutex> lk(workers_lock);
    texts[name] = std::make_shared<const std::string>(text);
}

namespace {

std::shared_ptr<const std::string> ProgramText(const std::string &file)
{
    std::lock_guard<std::mutex> lk(workers_lock);
    auto it = texts.find(file);
    if (it != texts.end()) return it->second;
    FILE *in = fopen(file.c_str(), "rb");
    if (!in) return nullptr;
    std::string all;
    char chunk[16384];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, in)) > 0) all.append(chunk, n);
    fclose(in);
    auto text = std::make_shared<const std::string>(std::move(all));
    texts[file] = text;
    return text;
}

/* The clause put in front of the worker's program. */
std::string FirstClause(const Worker *w)
{
    std::string clause = "call ";
    clause += w->record->procedure;
    for (int i = 1; i <= w->record->extra_count; ++i) clause += (i > 1 ? ", arg(" : " arg(") + std::to_string(i) + ")";
    clause += "; exit;";
    return clause;
}

/* The worker's program: the first clause, then the program from its first
   line on (a "#!" line gives its place to the clause). */
std::string WorkerProgram(const Worker *w)
{
    const std::string &text = *w->text;
    size_t from = 0;
    if (text.compare(0, 2, "#!") == 0) from = std::min(text.find('\n'), text.size());
    return FirstClause(w) + text.substr(from);
}

LONG APIENTRY WorkerInitExit(LONG, LONG, PEXIT)
{
    /* the new interpreter installed its signal handlers for the process:
       terminating signals stay the main program's HALT */
    RxKeepHaltHandlers();
    RxPublishConstants(GetDoVidoageContext(), RxPackageConstantTable());
    /* asked to end before its first clause */
    if (current && current->stop.load()) RxHaltThisThread();
    return RXEXIT_HANDLED;
}

/* While the worker is being ended, the interpreter's report of the halt
   (and its traceback) is not the user's business. */
LONG APIENTRY WorkerSioExit(LONG, LONG subfunction, PEXIT)
{
    if (subfunction == RXSIOTRC && current && current->stop.load()) return RXEXIT_HANDLED;
    return RXEXIT_NOT_HANDLED;
}

bool EqualsUpper(const char *mixed, const std::string &upper)
{
    size_t n = strlen(mixed);
    if (n != upper.size()) return false;
    for (size_t i = 0; i < n; ++i)
        if ((char)toupper((unsigned char)mixed[i]) != upper[i]) return false;
    return true;
}

/* The package's functions by name, made once from the registered table. */
const std::unordered_map<std::string, RexxFunctionHandler *> &Handlers()
{
    static const auto handlers = [] {
        std::unordered_map<std::string, RexxFunctionHandler *> byname;
        for (const RxFunctionTableEntry *row = RxRegisteredFunctions(); row && row->mixed_name; ++row)
            byname.emplace(row->upper_name, row->handler);
        return byname;
    }();
    return handlers;
}

/* A thread's interpreter reaches the package's functions through its
   function exit rather than one registration per function (which would
   cost a new thread more than running its procedure). */
LONG APIENTRY WorkerFncExit(LONG, LONG subfunction, PEXIT parm)
{
    if (subfunction != RXFNCCAL) return RXEXIT_NOT_HANDLED;
    RXFNCCAL_PARM *call = reinterpret_cast<RXFNCCAL_PARM *>(parm);
    std::string name(reinterpret_cast<const char *>(call->rxfnc_name), call->rxfnc_namel);
    for (char &ch : name) ch = (char)toupper((unsigned char)ch);
    auto it = Handlers().find(name);
    if (it == Handlers().end()) {
        /* The interpreter asks here only for a routine that is no label of
           the program: the first clause's call of the thread's procedure
           coming here means the program has no such procedure.  Said as
           for a missing event procedure, and the thread ends quietly. */
        if (!current || current->looked_up || !EqualsUpper(current->record->procedure, name))
            return RXEXIT_NOT_HANDLED;
        current->looked_up = true;
        RxReportError(GetDoVidoageContext(), current->label,
                      "*ERROR* The program has no procedure \"%s\" for thread %lu.", current->record->procedure,
                      (unsigned long)current->id);
        call->rxfnc_retc.strlength = 0;
        return RXEXIT_HANDLED;
    }
    if (it->second(name.c_str(), call->rxfnc_argc, call->rxfnc_argv, reinterpret_cast<const char *>(call->rxfnc_que),
                   &call->rxfnc_retc) != 0)
        call->rxfnc_flags.rxfferr = 1;
    return RXEXIT_HANDLED;
}

/* The package in this thread's interpreter instance. */
void RegisterInstance()
{
    Handlers();
    RexxRegisterSubcomExe(PACKAGE_NAME, RxSubcomHandler, nullptr);
    RexxRegisterExitExe(INIT_EXIT, WorkerInitExit, nullptr);
    RexxRegisterExitExe(SIO_EXIT, WorkerSioExit, nullptr);
    RexxRegisterExitExe(FNC_EXIT, WorkerFncExit, nullptr);
}

void Forget(Worker *w)
{
    std::lock_guard<std::mutex> lk(workers_lock);
    for (auto it = workers.begin(); it != workers.end(); ++it)
        if (*it == w) {
            workers.erase(it);
            break;
        }
}

void WorkerMain(void *data)
{
    Worker *w = static_cast<Worker *>(data);
    current = w;
    RxUseOwnFunctionName();
    RxWatchStopRequest(&w->stop);
    RegisterInstance();
    {
        std::lock_guard<std::mutex> lk(workers_lock);
        w->thread = pthread_self();
        w->can_signal = true;   /* until Forget takes it out of the list */
    }
    CallbackRecord *r = w->record;
    RxEnterFunction(nullptr, nullptr, PACKAGE_STEM, w->label, (ULONG)r->extra_count, r->extra);
    /* the image of an earlier start, or the text to parse (and the image
       made of it, for the next start) */
    std::string program;
    RXSTRING instore[2] = {{0, nullptr}, {0, nullptr}};
    if (w->image) {
        instore[0] = {(ULONG)w->image->source.size(), const_cast<char *>(w->image->source.data())};
        instore[1] = w->image->tokens;
    } else {
        program = WorkerProgram(w);
        instore[0] = {(ULONG)program.size(), &program[0]};
    }
    RXSYSEXIT exits[] = {{const_cast<char *>(INIT_EXIT), RXINI}, {const_cast<char *>(SIO_EXIT), RXSIO},
                         {const_cast<char *>(FNC_EXIT), RXFNC}, {nullptr, RXENDLST}};
    char buffer[256];
    RXSTRING result = {sizeof buffer, buffer};
    SHORT rc = 0;
    RexxStart((LONG)r->extra_count, r->extra, w->program.c_str(), instore, PACKAGE_NAME, RXSUBROUTINE, exits,
              &rc, &result);
    if (result.strptr && result.strptr != buffer) RexxFreeMemory(result.strptr);
    if (!w->image) {
        if (instore[1].strptr) {
            auto made = std::make_shared<const Image>(std::move(program), instore[1]);
            std::lock_guard<std::mutex> lk(workers_lock);
            images.emplace(w->key, made);   /* (a start at the same time may have been first) */
        }
    } else if (instore[1].strptr != w->image->tokens.strptr && instore[1].strptr) {
        RexxFreeMemory(instore[1].strptr);   /* not Regina's way, but not ours to keep */
    }
    w->image.reset();
    RxWatchStopRequest(nullptr);
    current = nullptr;
    Forget(w);
    DropCallbackRecord(r);   /* only this thread ever held it */
    delete w;
}

/* Queued delivery: the thread only queues its start (type 17). */
void QueuedMain(void *data)
{
    CallbackRecord *r = static_cast<CallbackRecord *>(data);
    QueueThreadStart(r);   /* the queued event holds the record until it is taken */
    DropCallbackRecord(r);
}

/* Under a host that does not end the threads itself (stock regina), they
   end when the process does. */
void EndThreadsAtExit() { EndThreads(END_THREADS_MS); }

int thread_new(Call &c)
{
    static std::once_flag at_exit;
    std::call_once(at_exit, [] {
        atexit(EndThreadsAtExit);
        InstallStopSignal();
    });
    CallbackRecord *r = BuildCallbackRecord(c, 1, false);
    if (!r) return 1;
    if (!DirectDelivery()) {
        std::lock_guard<std::mutex> lk(workers_lock);
        DWTID id = dw_thread_new(reinterpret_cast<void *>(QueuedMain), r, 0);
        if (!id) ReleaseCallbackRecord(r);
        else unjoined.push_back(id);
        return c.number(id);
    }
    if (!IsSymbol(r->procedure)) {
        ReleaseCallbackRecord(r);
        c.error("*ERROR* Function Name (arg 1) is not a REXX symbol.");
        return 1;
    }
    Worker *w = new Worker;
    w->record = r;
    w->program = ProgramFile();
    w->text = ProgramText(w->program);
    if (!w->text) {
        c.error("*ERROR* Cannot read the program \"%s\" for the thread.", w->program.c_str());
        ReleaseCallbackRecord(r);
        delete w;
        return 1;
    }
    snprintf(w->label, sizeof w->label, "DW_THREAD_NEW callback: %s() args: %d", r->procedure, r->extra_count);
    w->key = w->program + '\n' + FirstClause(w);
    std::lock_guard<std::mutex> lk(workers_lock);   /* the worker forgets itself only once its id is set */
    if (auto it = images.find(w->key); it != images.end()) w->image = it->second;
    w->id = dw_thread_new(reinterpret_cast<void *>(WorkerMain), w, 0);
    if (!w->id) {
        ReleaseCallbackRecord(r);
        delete w;
        return c.number(0);
    }
    workers.push_back(w);
    unjoined.push_back(w->id);
    return c.number(w->id);
}

int thread_end(Call &c)
{
    if (current) {
        current->stop = 1;
        dw_thread_end();
        RxHaltThisThread();
    }
    return c.empty();
}

int thread_id(Call &c) { return c.pointer_number((long)dw_thread_id()); }

}  // namespace

int EndThreads(unsigned long milliseconds)
{
    std::vector<DWTID> ids;
    {
        std::lock_guard<std::mutex> lk(workers_lock);
        for (Worker *w : workers)
            if (w != current) {
                w->stop = 1;
                /* the thread is alive while it is in the list */
                if (w->can_signal && stop_signal) {
                    union sigval mark;
                    mark.sival_int = STOP_MARK;
                    pthread_sigqueue(w->thread, stop_signal, mark);
                }
            }
        /* those that ended by themselves are waited for too (they are
           joined: nothing of them is left) */
        for (DWTID id : unjoined)
            if (!current || id != current->id) ids.push_back(id);
        unjoined.clear();
        if (current) unjoined.push_back(current->id);
        /* the program is ending: the images go (the workers hold theirs) */
        if (!current) images.clear();
    }
    for (DWTID id : ids) dw_thread_interrupt(id);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    int left = 0;
    for (DWTID id : ids) {
        unsigned long ms = 0;
        if (milliseconds == DW_TIMEOUT_INFINITE) ms = DW_TIMEOUT_INFINITE;
        else if (auto now = std::chrono::steady_clock::now(); now < deadline)
            ms = (unsigned long)std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        /* the wait keeps serving the windows for the threads still going */
        if (dw_thread_wait(id, ms) != DW_ERROR_NONE) ++left;
    }
    return left;
}

extern const FamilyRow thread_rows[] = {
    ROW(DW_thread_new,   thread_new,             1, 0),
    ROW(DW_thread_end,   thread_end,             0, 0),
    ROW(DW_thread_id,    thread_id,              0, 0),
    ROW(DW_event_new,    wrap<dw_event_new>,     0, 0),
    ROW(DW_event_reset,  wrap<dw_event_reset>,   1, 1),
    ROW(DW_event_post,   wrap<dw_event_post>,    1, 1),
    ROW(DW_event_wait,   wrap<dw_event_wait>,    2, 2),
    ROW(DW_event_close,  wrap<dw_event_close>,   1, 1),
    ROW(DW_mutex_new,    wrap<dw_mutex_new>,     0, 0),
    ROW(DW_mutex_lock,   wrap<dw_mutex_lock>,    1, 1),
    ROW(DW_mutex_unlock, wrap<dw_mutex_unlock>,  1, 1),
    ROW(DW_mutex_close,  wrap<dw_mutex_close>,   1, 1),
    {nullptr, nullptr},
};
