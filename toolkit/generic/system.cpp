/*
 * system.cpp - the system services that need no platform: the user's and
 * the program's directories and the environment record.
 */
#include "toolkit.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

using namespace dwi;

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
