/*
 * gui.cpp - what the toolkit knows of its GUI before and without a backend:
 * whether a display is open and which thread is the GUI thread, the
 * interruption flag and its wake-up pipe, the clock, the exit, dw_free, and
 * the two calls that format a text first (dw_debug, dw_messagebox).  None of it
 * needs the backend loaded: a program that opens no window reaches only
 * this.
 */
#include "toolkit.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <unistd.h>

using namespace dwi;

namespace {

std::atomic<bool> started{false};  /* dw_init opened a display */
thread_local bool is_gui = false;  /* this thread called dw_init and runs the loops */

/* dw_interrupt sets a flag and writes one byte into a pipe that the
   backend's loop watches, so a loop blocked in poll wakes up; the loops
   test the flag after every turn. */
volatile sig_atomic_t interrupted = 0;
int wake[2] = {-1, -1};
std::once_flag wake_made;

}  // namespace

namespace dwi {

bool ready() { return is_gui && started.load(std::memory_order_acquire); }

bool on_gui_thread() { return is_gui; }

bool away_from_gui() { return !is_gui && started.load(std::memory_order_acquire); }

bool gui_started() { return started.load(std::memory_order_acquire); }

void gui_opened()
{
    is_gui = true;
    started.store(true, std::memory_order_release);
}

bool interrupt_pending() { return interrupted != 0; }

int interrupt_wake_fd()
{
    std::call_once(wake_made, [] {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
        wake[0] = fds[0];
        wake[1] = fds[1];
    });
    return wake[0];
}

int64_t backend_now_us()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (int64_t)ts.tv_sec * 1000000 + ts.tv_nsec / 1000;
}

}  // namespace dwi

void dw_interrupt(void)
{
    DW_ON_GUI(dw_interrupt);
    int saved = errno;
    interrupted = 1;
    if (wake[1] >= 0) {
        ssize_t n = write(wake[1], "!", 1);
        (void)n;   /* a full pipe wakes the loop as well */
    }
    errno = saved;
}

int dw_interrupted(void)
{
    DW_ON_GUI(dw_interrupted);
    return interrupted ? 1 : 0;
}

void dw_interrupt_clear(void)
{
    DW_ON_GUI(dw_interrupt_clear);
    interrupted = 0;
}

int dw_initialized(void) { return started ? 1 : 0; }

void dw_exit(int exitcode)
{
    DW_ON_GUI(dw_exit, exitcode);
    if (ready()) dw_flush();
    exit(exitcode);
}

void dw_shutdown(void)
{
    DW_ON_GUI(dw_shutdown);
    if (ready()) dw_flush();
}

/* Texts the toolkit hands out come from malloc (GLib's allocator is
   malloc too). */
void dw_free(void *ptr) { free(ptr); }

void dw_debug(const char *format, ...)
{
    if (!format) return;
    va_list ap;
    va_start(ap, format);
    vfprintf(stderr, format, ap);
    va_end(ap);
    fflush(stderr);
}

int dw_messagebox(const char *title, int flags, const char *format, ...)
{
    if (!format || !dw_initialized()) return DW_MB_RETURN_OK;
    va_list ap;
    va_start(ap, format);
    va_list again;
    va_copy(again, ap);
    int n = vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    std::string text(n > 0 ? (size_t)n : 0, '\0');
    if (n > 0) vsnprintf(&text[0], (size_t)n + 1, format, again);
    va_end(again);
    return backend_message_box(title, flags, text.c_str());
}
