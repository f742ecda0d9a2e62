/*
 * system.cpp - the system services that need no platform: starting
 * programs, the user's and the program's directories and the environment
 * record.
 */
#include "toolkit.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <string>
#include <thread>
#include <vector>

/* When this toolkit was built: the compiler's clock, or the build's fixed
   date (SOURCE_DATE_EPOCH, as package builds set it: CMakeLists.txt) */
#ifndef VANTEL_BUILD_DATE
#define VANTEL_BUILD_DATE __DATE__
#define VANTEL_BUILD_TIME __TIME__
#endif

#ifndef VANTEL_BACKEND_MAJOR
#define VANTEL_BACKEND_MAJOR 0
#define VANTEL_BACKEND_MINOR 0
#define VANTEL_BACKEND_MICRO 0
#endif

extern char **environ;

using namespace dwi;

namespace {

/* The file a program name stands for: a name with a slash as it is, else
   the first executable of that name in PATH; "" for none. */
std::string find_program(const char *name)
{
    if (!name || !*name) return "";
    if (strchr(name, '/')) return access(name, X_OK) == 0 ? name : "";
    const char *path = getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t from = 0;
    while (from <= dirs.size()) {
        size_t to = dirs.find(':', from);
        if (to == std::string::npos) to = dirs.size();
        std::string dir = dirs.substr(from, to - from);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        from = to + 1;
    }
    return "";
}

/* The terminal to run console programs in, or "" for none. */
std::string terminal()
{
    const char *const candidates[] = {getenv("TERMINAL"), "x-terminal-emulator", "xterm"};
    for (const char *t : candidates) {
        std::string found = t && *t ? find_program(t) : "";
        if (!found.empty()) return found;
    }
    return "";
}

}  // namespace

int dwi::spawn_program(std::vector<char *> argv, bool quiet_stdin)
{
    if (argv.size() < 2) return -1;
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    /* the child gets no descriptor of ours but the standard ones, default
       signal handling and no blocked signals */
    if (quiet_stdin) posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data() + 1, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    /* reaped when it ends */
    std::thread([pid] {
        int status;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return (int)pid;
}

int dw_exec(const char *program, int type, char **params)
{
    DW_ON_GUI(dw_exec, program, type, params);
    if (!program || !*program) return -1;
    char *file = const_cast<char *>(program);
    std::vector<char *> argv;
    std::string term = type == DW_EXEC_CON && ready() ? terminal() : "";
    char dash_e[] = "-e";
    if (!term.empty()) argv = {&term[0], &term[0], dash_e, file};
    else argv = {file, params && params[0] ? params[0] : file};
    if (params && params[0])
        for (char **p = params + 1; *p; ++p) argv.push_back(*p);
    return spawn_program(argv, type == DW_EXEC_GUI);
}


const char *dw_user_dir(void)
{
    DW_ON_GUI(dw_user_dir);
    static std::string home;
    if (home.empty()) {
        const char *h = getenv("HOME");
        if (!h || !*h) {
            struct passwd *pw = getpwuid(getuid());
            h = pw && pw->pw_dir ? pw->pw_dir : "/";
        }
        home = h;
    }
    return home.c_str();
}

const char *dw_app_dir(void)
{
    DW_ON_GUI(dw_app_dir);
    static std::string dir;
    if (dir.empty()) {
        char path[4096];
        ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
        if (n > 0) {
            dir.assign(path, (size_t)n);
            size_t slash = dir.rfind('/');
            dir = slash == std::string::npos ? "." : slash == 0 ? "/" : dir.substr(0, slash);
        } else if (getcwd(path, sizeof path)) {
            dir = path;
        } else {
            dir = ".";
        }
    }
    return dir.c_str();
}

namespace {

/* a text cut to fit a field, always terminated */
void put_text(char (&field)[30], const char *s)
{
    size_t n = strnlen(s, sizeof field - 1);
    memcpy(field, s, n);
    field[n] = '\0';
}

}  // namespace

void dw_environment_query(DWEnv *env)
{
    DW_ON_GUI(dw_environment_query, env);
    if (!env) return;
    *env = DWEnv{};
    struct utsname u;
    if (uname(&u) == 0) {
        put_text(env->osName, u.sysname);
        /* the first four numbers of the release ("6.1.0-18-amd64") */
        short *parts[] = {&env->MajorVersion, &env->MinorVersion, &env->MajorBuild, &env->MinorBuild};
        const char *s = u.release;
        for (short *part : parts) {
            while (*s && !(*s >= '0' && *s <= '9')) ++s;
            if (!*s) break;
            *part = (short)strtol(s, const_cast<char **>(&s), 10);
        }
    } else {
        put_text(env->osName, "Linux");
    }
    put_text(env->buildDate, VANTEL_BUILD_DATE);
    put_text(env->buildTime, VANTEL_BUILD_TIME);
    /* the platform's version: the loaded backend's, else the one's the
       build chose */
    int major = VANTEL_BACKEND_MAJOR, minor = VANTEL_BACKEND_MINOR, micro = VANTEL_BACKEND_MICRO;
    backend_version(&major, &minor, &micro);
    env->DWMajorVersion = (short)major;
    env->DWMinorVersion = (short)minor;
    env->DWSubVersion = (short)micro;
}
