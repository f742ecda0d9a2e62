/*
 * halt.cpp - terminating signals (SIGINT, SIGTERM, SIGHUP) become the REXX
 * program's HALT condition.
 *
 * While no package function runs, the program is plain REXX and the
 * interpreter's own handler (in place before ours) does what it always
 * does: HALT at the next clause.  While a package function runs, the
 * program may be deep in GTK, Xlib or malloc, where nothing but a flag is
 * safe: the handler only records the signal and interrupts the toolkit, so
 * that its loops (main loop, sleeps, dialogs, message boxes) return.  When
 * the package function returns, the signal goes to the interpreter's own
 * handler as if it came then, and HALT comes at the next clause with the
 * signal's name as its description ("SIGHUP", as in plain REXX): the
 * program's SIGNAL ON HALT runs, and without one the program ends as the
 * interpreter ends on HALT (Error 4).  Event procedures are REXX run from
 * inside a package function (DW_main), so there too only the flag is set,
 * and HALT comes when the procedure's next package call returns, or in the
 * main program once the loop has returned.
 *
 * A process-directed signal may arrive on any thread that does not block
 * it, and libraries start threads of their own (WebKit's JavaScript engine,
 * GLib's workers); the interpreter's handler finds no interpreter there.
 * Such a signal is passed on to the program's thread, where it is handled
 * as above.
 */
#include "rxcall.h"

#include <pthread.h>

#include <csignal>
#include <unistd.h>

volatile sig_atomic_t PackageCallDepth = 0;
volatile sig_atomic_t PendingHalt = 0;
bool HaltHandlersInstalled = false;

namespace {

const int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction before[NSIG];
void (*interrupt_loops)(void) = nullptr;     /* safe in a signal handler */
void (*clear_interrupt)(void) = nullptr;
pthread_t program_thread;                    /* the thread that installed the handlers */

/* Hands the signal to the interpreter's own handler (HALT at its next
   clause, described by the signal's name); false when there is none. */
bool PassToInterpreter(int sig)
{
    const struct sigaction &old = before[sig];
    if (old.sa_flags & SA_SIGINFO) {
        if (old.sa_sigaction) {
            old.sa_sigaction(sig, nullptr, nullptr);
            return true;
        }
    } else if (old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN && old.sa_handler) {
        old.sa_handler(sig);
        return true;
    }
    return false;
}

void OnTerminate(int sig)
{
    if (!pthread_equal(pthread_self(), program_thread)) {
        pthread_kill(program_thread, sig);   /* async-signal-safe */
        return;
    }
    /* plain REXX running: the interpreter's own handler */
    if (PackageCallDepth == 0 && PassToInterpreter(sig)) return;
    PendingHalt = sig;
    if (interrupt_loops) interrupt_loops();
}

}  // namespace

void RxSetInterrupt(void (*interrupt)(void), void (*clear)(void))
{
    interrupt_loops = interrupt;
    clear_interrupt = clear;
}

void InstallHaltHandlers(void)
{
    HaltHandlersInstalled = true;
    program_thread = pthread_self();
    for (int sig : SIGNALS) {
        sigaction(sig, nullptr, &before[sig]);
        /* ignored (a program started with nohup, say): stays ignored */
        if (!(before[sig].sa_flags & SA_SIGINFO) && before[sig].sa_handler == SIG_IGN) continue;
        struct sigaction now = {};
        now.sa_handler = OnTerminate;
        now.sa_flags = SA_RESTART;
        sigemptyset(&now.sa_mask);
        sigaction(sig, &now, nullptr);
    }
}

void RxKeepHaltHandlers(void)
{
    if (!HaltHandlersInstalled) return;
    for (int sig : SIGNALS) {
        struct sigaction now;
        sigaction(sig, nullptr, &now);
        if (!(now.sa_flags & SA_SIGINFO) && (now.sa_handler == OnTerminate || now.sa_handler == SIG_IGN)) continue;
        /* an interpreter started on another thread put its own handler in
           (the same as the one kept in before[], which stays as it is) */
        struct sigaction ours = {};
        ours.sa_handler = OnTerminate;
        ours.sa_flags = SA_RESTART;
        sigemptyset(&ours.sa_mask);
        sigaction(sig, &ours, nullptr);
    }
}

/* The signal goes to the interpreter's handler now, as if it had come
   while plain REXX ran: the HALT condition then carries the signal's name
   ("SIGHUP", "SIGTERM") as it does in plain REXX. */
void RaisePendingHalt(void)
{
    int sig = PendingHalt;
    PendingHalt = 0;
    if (clear_interrupt) clear_interrupt();
    if (sig > 0 && sig < NSIG && PassToInterpreter(sig)) return;
    RexxSetHalt(getpid(), 0);
}
