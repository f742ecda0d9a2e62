/*
 * modules.cpp - shared modules behind handles: a module handle stands for a
 * dlopen'ed module, a symbol handle for an address found in one.  The
 * addresses never leave the toolkit; closing a module kills the handles of
 * its symbols.  Like every handle they need dw_init.
 */
#include "toolkit.h"

#include <dlfcn.h>

#include <cstring>
#include <string>
#include <vector>

using namespace dwi;

namespace {

struct Module {
    void *dl;
    std::vector<HSYM> symbols;      /* handles found in it, killed with it */
};

struct Symbol {
    void *address;
};

void close_module(void *p)
{
    Module *m = static_cast<Module *>(p);
    for (HSYM s : m->symbols) kill(s);
    if (m->dl) dlclose(m->dl);
    delete m;
}

void free_symbol(void *p) { delete static_cast<Symbol *>(p); }

}  // namespace

int dw_module_load(const char *name, HMOD *handle)
{
    DW_ON_GUI(dw_module_load, name, handle);
    if (handle) *handle = 0;
    if (!ready() || !name || !*name || !handle) return DW_ERROR_GENERAL;
    void *dl = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!dl && !strstr(name, ".so")) dl = dlopen((std::string(name) + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!dl) return DW_ERROR_GENERAL;
    *handle = add_object(K_MODULE, nullptr, new Module{dl, {}}, close_module);
    return *handle ? DW_ERROR_NONE : DW_ERROR_GENERAL;
}

int dw_module_symbol(HMOD handle, const char *name, HSYM *symbol)
{
    DW_ON_GUI(dw_module_symbol, handle, name, symbol);
    if (symbol) *symbol = 0;
    Obj *o = ready() ? get(handle, K_MODULE) : nullptr;
    if (!o || !name || !*name || !symbol) return DW_ERROR_GENERAL;
    Module *m = static_cast<Module *>(o->ext);
    dlerror();
    void *address = dlsym(m->dl, name);
    if (dlerror()) return DW_ERROR_GENERAL;
    *symbol = add_object(K_SYMBOL, nullptr, new Symbol{address}, free_symbol);
    if (*symbol) m->symbols.push_back(*symbol);
    return *symbol ? DW_ERROR_NONE : DW_ERROR_GENERAL;
}

int dw_module_close(HMOD handle)
{
    DW_ON_GUI(dw_module_close, handle);
    if (!ready() || !get(handle, K_MODULE)) return DW_ERROR_GENERAL;
    kill(handle);
    return DW_ERROR_NONE;
}

void *dw_symbol_address(HSYM symbol)
{
    DW_ON_GUI(dw_symbol_address, symbol);
    Obj *o = ready() ? get(symbol, K_SYMBOL) : nullptr;
    return o ? static_cast<Symbol *>(o->ext)->address : nullptr;
}

int dw_handle_free(uint32_t handle)
{
    DW_ON_GUI(dw_handle_free, handle);
    if (!ready() || !get(handle, K_SYMBOL)) return DW_ERROR_GENERAL;
    kill(handle);
    return DW_ERROR_NONE;
}
