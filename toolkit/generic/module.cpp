/*
 * module.cpp - the module side of backend.h, linked into every backend
 * built as a module: the generic half's functions as forwarders through the
 * Services table the toolkit hands over, and the backend's own table.
 * The forwarders work once vantel_backend_open has run: no static
 * constructor of a backend may call into the generic half (a backend sets
 * itself up in its dw_init instead).
 */
#include "backend.h"

using namespace dwi;

namespace {

const dwi::Services *core;

}  // namespace

#define DW_CORE(member, ret, name, params, args) \
    ret dwi::name params { return core->member args; }
#define DW_CORE_DW(ret, name, params, args) \
    ret name params { return core->name args; }
#include "services.def"
#undef DW_CORE
#undef DW_CORE_DW

namespace {

const dwi::Backend table = {
    dwi::BACKEND_ABI,
    sizeof(dwi::Backend),
#define DW_LOAD(ret, name, params, args) &::name,
#define DW_PEER(ret, name, params, args) &dwi::name,
#include "backend.def"
#undef DW_LOAD
#undef DW_PEER
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const dwi::Backend *vantel_backend_open(
    const dwi::Services *services)
{
    if (!services || services->abi != dwi::BACKEND_ABI || services->size != sizeof(dwi::Services))
        return nullptr;
    core = services;
    return &table;
}
