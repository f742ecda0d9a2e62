/*
 * backend.h - the two tables between the toolkit and a backend loaded as a
 * module (toolkit/<backend>/, built as vantel-<backend>.so):
 *
 *   Backend   what the backend implements (backend.def): every dw_ function
 *             of dw.h that needs the platform, and the peer hooks of the
 *             generic half (backend_hook_signal, backend_release, ...).
 *   Services  what the backend calls of the generic half (services.def):
 *             the handle table, signal raising, texts, the GUI's state and
 *             the hand-over of calls.
 *
 * The toolkit (loader.cpp) defines every Backend function as a forwarder
 * through the table; the first call of a DW_LOAD row loads the module
 * (VANTEL_TOOLKIT names it, else the backend the build chose), calls its
 * vantel_backend_open with the Services table and keeps the Backend table it
 * returns.  The module (module.cpp, linked into every backend) defines every
 * Services function as a forwarder through the table it was given.  Neither
 * side exports anything else: the program and libvantel.so keep their own
 * symbols, the module only vantel_backend_open.
 *
 * A program, test or tool that links the backend's objects in directly
 * uses neither file and no table.
 */
#ifndef VANTEL_TOOLKIT_BACKEND_H
#define VANTEL_TOOLKIT_BACKEND_H

#include "container_rows.h"
#include "controls.h"
#include "mle.h"
#include "notebook.h"
#include "menu.h"
#include "window_style.h"
#include "toolkit.h"

namespace dwi {

/* Changes with either table's rows; a module of another layout is refused. */
constexpr unsigned BACKEND_ABI = 1;

struct Backend {
    unsigned abi;
    size_t size;                /* sizeof(Backend) as the module knows it */
#define DW_LOAD(ret, name, params, args) ret (*name) params;
#define DW_PEER(ret, name, params, args) ret (*name) params;
#include "backend.def"
#undef DW_LOAD
#undef DW_PEER
};

struct Services {
    unsigned abi;
    size_t size;                /* sizeof(Services) as the toolkit knows it */
#define DW_CORE(member, ret, name, params, args) ret (*member) params;
#define DW_CORE_DW(ret, name, params, args) ret (*name) params;
#include "services.def"
#undef DW_CORE
#undef DW_CORE_DW
};

}  // namespace dwi

/* The module's one entry point: its table, or null when it cannot work with
   these services (another ABI). */
#define VANTEL_BACKEND_OPEN "vantel_backend_open"
extern "C" typedef const dwi::Backend *(*VantelBackendOpen)(const dwi::Services *core);

#endif
