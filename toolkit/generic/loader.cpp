/*
 * loader.cpp - the toolkit side of backend.h: every function of the backend
 * table as a forwarder, and the loading of the backend module on the first
 * call that needs it (dw_init, or any call of a DW_LOAD row).
 *
 * The module is vantel-<name>.so, <name> from VANTEL_TOOLKIT or else the
 * backend the build chose (VANTEL_DEFAULT_BACKEND).  It is looked for
 * beside the program or library that holds the toolkit (the build tree, and
 * libvantel.so installed: it shares the package's library directory), then
 * in the package's library directory reached from there by the paths the
 * build gives (VANTEL_MODULE_FROM_BIN for the program,
 * VANTEL_MODULE_FROM_LIB for libvantel.so; relative, or absolute).  Each
 * backend has a Debian package of its own (vantel-gtk3, vantel-gtk4): when
 * VANTEL_TOOLKIT is not set and the default backend is not there, another
 * one installed is loaded.  When none can be loaded the toolkit says why
 * once, naming the Debian package that brings what is missing, and works
 * on without a display: dw_init fails as it does when there is none, every
 * other call fails safely.
 */
#include "backend.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <type_traits>

#ifndef VANTEL_DEFAULT_BACKEND
#define VANTEL_DEFAULT_BACKEND "gtk3"
#endif
#ifndef VANTEL_MODULE_FROM_BIN
#define VANTEL_MODULE_FROM_BIN "../lib"
#endif
#ifndef VANTEL_MODULE_FROM_LIB
#define VANTEL_MODULE_FROM_LIB "."
#endif

using namespace dwi;

namespace {

/* The backends this toolkit knows: what each is called, the Debian package
   that ships its module and the one of the platform library it needs. */
struct Known {
    const char *name;
    const char *title;
    const char *package;
    const char *debian;
};
const Known known[] = {
    {"gtk3", "GTK 3", "vantel-gtk3", "libgtk-3-0"},
    {"gtk4", "GTK 4", "vantel-gtk4", "libgtk-4-1"},
};

template <typename R>
R zero()
{
    if constexpr (!std::is_void_v<R>) return R{};
}

/* Without a backend: every call fails safely, dw_init as without a display. */
const Backend none = {
    BACKEND_ABI,
    sizeof(Backend),
#define DW_LOAD(ret, name, params, args) [](auto...) -> ret { return zero<ret>(); },
#define DW_PEER(ret, name, params, args) [](auto...) -> ret { return zero<ret>(); },
#include "backend.def"
#undef DW_LOAD
#undef DW_PEER
};

int none_init(int, int, char **) { return DW_ERROR_NON_INIT; }

Backend none_table()
{
    Backend b = none;
    b.dw_init = none_init;
    return b;
}
const Backend fallback = none_table();

std::atomic<const Backend *> current{&fallback};
std::atomic<bool> tried{false};
std::mutex load_lock;

const Services services = {
    BACKEND_ABI,
    sizeof(Services),
#define DW_CORE(member, ret, name, params, args) static_cast<ret(*) params>(&dwi::name),
#define DW_CORE_DW(ret, name, params, args) &::name,
#include "services.def"
#undef DW_CORE
#undef DW_CORE_DW
};

void report(const std::string &text) { fprintf(stderr, "vantel: %s\n", text.c_str()); }

/* The folder of the program or library this code is linked into. */
std::string own_folder()
{
    Dl_info info;
    struct link_map *map = nullptr;
    std::string path;
    if (dladdr1(reinterpret_cast<void *>(&own_folder), &info, reinterpret_cast<void **>(&map),
                RTLD_DL_LINKMAP) && map && map->l_name && map->l_name[0]) {
        /* a library (the program itself has no name here); a relative name
           (from a relative LD_LIBRARY_PATH) made absolute */
        char *full = realpath(map->l_name, nullptr);
        path = full ? full : map->l_name;
        free(full);
    } else {
        char buffer[4096];
        ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (n <= 0) return ".";
        path.assign(buffer, (size_t)n);
    }
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool good_name(const char *name)
{
    if (!*name || strlen(name) > 32) return false;
    for (const char *p = name; *p; ++p)
        if (!((*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') || *p == '_')) return false;
    return true;
}

/* Where the module file is: beside this program or library, then in the
   package's library directory; "" when in none of them (looked gets those
   places). */
std::string find_module(const std::string &file, std::string *looked)
{
    std::string folder = own_folder();
    /* the installed places, relative to this folder (or absolute) */
    auto from = [&folder](const char *path) { return path[0] == '/' ? std::string(path) : folder + "/" + path; };
    const std::string places[] = {folder, from(VANTEL_MODULE_FROM_BIN), from(VANTEL_MODULE_FROM_LIB)};
    for (const std::string &place : places) {
        std::string candidate = place + "/" + file;
        if (access(candidate.c_str(), F_OK) == 0) return candidate;
        if (looked) *looked += (looked->empty() ? "" : ", ") + place;
    }
    return "";
}

const Backend *load()
{
    const char *chosen = getenv("VANTEL_TOOLKIT");
    bool named = chosen && *chosen;
    const char *name = named ? chosen : VANTEL_DEFAULT_BACKEND;
    if (!good_name(name)) {
        report(std::string("VANTEL_TOOLKIT=\"") + name +
               "\" names no toolkit backend (a name such as " VANTEL_DEFAULT_BACKEND ")");
        return nullptr;
    }
    std::string looked;
    std::string path = find_module(std::string("vantel-") + name + ".so", &looked);
    /* unless one was asked for, a backend installed stands in for the
       build's default when that one is not (each has a package of its own) */
    for (const Known &row : known)
        if (path.empty() && !named && strcmp(row.name, name)) {
            std::string other = find_module(std::string("vantel-") + row.name + ".so", nullptr);
            if (!other.empty()) {
                name = row.name;
                path = other;
            }
        }
    const Known *k = nullptr;
    for (const Known &row : known)
        if (!strcmp(row.name, name)) k = &row;
    std::string title = k ? k->title : name;
    std::string file = std::string("vantel-") + name + ".so";
    if (path.empty()) {
        report("no " + title + " toolkit: " + file + " is in none of " + looked +
               "; install the Debian package " + (k ? k->package : "vantel"));
        return nullptr;
    }
    /* global: GTK finds the types its interface descriptions name by
       looking their functions up among the loaded objects' symbols */
    void *module = dlopen(path.c_str(), RTLD_LAZY | RTLD_GLOBAL);
    if (!module) {
        const char *why = dlerror();
        report("the " + title + " toolkit cannot be loaded (" + (why ? why : path) + ")" +
               (k ? std::string("; install the Debian packages ") + k->package + " and " + k->debian : ""));
        return nullptr;
    }
    auto open = reinterpret_cast<VantelBackendOpen>(dlsym(module, VANTEL_BACKEND_OPEN));
    const Backend *b = open ? open(&services) : nullptr;
    if (!b || b->abi != BACKEND_ABI || b->size != sizeof(Backend)) {
        report(path + " is no toolkit backend of this vantel; install the Debian package " +
               (k ? k->package : "vantel") + " again");
        dlclose(module);
        return nullptr;
    }
    return b;   /* the module stays for the run */
}

/* The backend, loaded on the first call that needs it. */
const Backend *loaded()
{
    if (!tried.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lk(load_lock);
        if (!tried.load(std::memory_order_relaxed)) {
            if (const Backend *b = load()) current.store(b, std::memory_order_release);
            tried.store(true, std::memory_order_release);
        }
    }
    return current.load(std::memory_order_acquire);
}

}  // namespace

#define DW_LOAD(ret, name, params, args) \
    ret name params { return loaded()->name args; }
#define DW_PEER(ret, name, params, args)
#include "backend.def"
#undef DW_LOAD
#undef DW_PEER

namespace dwi {

#define DW_LOAD(ret, name, params, args)
#define DW_PEER(ret, name, params, args) \
    ret name params { return current.load(std::memory_order_acquire)->name args; }
#include "backend.def"
#undef DW_LOAD
#undef DW_PEER

}  // namespace dwi
