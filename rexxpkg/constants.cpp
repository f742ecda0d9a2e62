/*
 * constants.cpp - publication of the package constants as REXX variables
 * (prefix + name, for example !VANTEL.!DW_CLR_RED) and access to their
 * numbers.  The table itself is the package's, which hands it over with
 * RxUsePackageConstants.
 */
#include "pkgframe.h"

#include <atomic>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
/* Each start of the package hands the table over again (DW_LoadFuncs may
   run in a thread while another reads a constant). */
std::atomic<RxConstantEntry *> package_constants{nullptr};
}

void RxUsePackageConstants(RxConstantEntry *table) { package_constants.store(table, std::memory_order_release); }

RxConstantEntry *RxPackageConstantTable(void) { return package_constants.load(std::memory_order_acquire); }

int32_t *RxConstantSlot(const char *name)
{
    for (RxConstantEntry *row = RxPackageConstantTable(); row && row->name; ++row)
        if (strcmp(row->name, name) == 0) return &row->number;
    return nullptr;
}

void RxSetConstantNumber(const char *name, int32_t value)
{
    if (int32_t *slot = RxConstantSlot(name)) *slot = value;
}

int32_t RxConstantNumber(const char *name)
{
    int32_t *slot = RxConstantSlot(name);
    return slot ? *slot : 0;
}

/* The value of one row as the REXX program sees it. */
static std::string ConstantText(const RxConstantEntry *row)
{
    char buf[64];
    switch (row->type) {
    case 0: snprintf(buf, sizeof buf, "%ld", (long)row->number); return buf;
    case 1: return row->text ? row->text : "";
    case 2: snprintf(buf, sizeof buf, "%f", row->dbl); return buf;
    default: return std::string(1, row->chr);
    }
}

int SetPackageConstants(DoVidoageContext *ctx, const RxConstantEntry *table, int drop)
{
    RxTrace(ctx, "SetPackageConstants", "Drop: %d", drop);
    if (!table || !table->name) return 0;
    std::string previous, prefix;
    {
        RxSettingsGuard guard;   /* another thread may be changing them */
        previous = ctx->previous_prefix;
        prefix = ctx->constant_prefix;
    }
    std::string name;
    for (const RxConstantEntry *row = table; row->name; ++row) {
        if (drop) {
            name = previous + row->name;
            DropRexxVariable(ctx, &name[0], name.size());
        }
        name = prefix + row->name;
        std::string value = ConstantText(row);
        SetRexxVariable(ctx, &name[0], name.size(), value.data(), value.size());
    }
    return 0;
}

int RxPublishConstants(DoVidoageContext *ctx, const RxConstantEntry *table)
{
    std::string prefix;
    {
        RxSettingsGuard guard;
        prefix = ctx->constant_prefix;
    }
    for (char &ch : prefix) ch = (char)toupper((unsigned char)ch);
    size_t rows = 0;
    for (const RxConstantEntry *row = table; row && row->name; ++row) ++rows;
    std::vector<std::string> names(rows), values(rows);
    std::vector<SHVBLOCK> blocks(rows);
    for (size_t i = 0; i < rows; ++i) {
        const RxConstantEntry *row = &table[i];
        names[i] = prefix + row->name;
        if (row->type == 0) {
            char buf[16];
            values[i].assign(buf, std::to_chars(buf, buf + sizeof buf, (long)row->number).ptr);
        } else {
            values[i] = ConstantText(row);
        }
        SHVBLOCK &b = blocks[i];
        memset(&b, 0, sizeof b);
        b.shvnext = i + 1 < rows ? &blocks[i + 1] : nullptr;
        b.shvcode = RXSHV_SET;
        b.shvname.strptr = &names[i][0];
        b.shvname.strlength = b.shvnamelen = (ULONG)names[i].size();
        b.shvvalue.strptr = &values[i][0];
        b.shvvalue.strlength = b.shvvaluelen = (ULONG)values[i].size();
    }
    if (!rows) return 0;
    ULONG rc = RexxVariablePool(&blocks[0]);
    return rc & ~(ULONG)RXSHV_NEWV ? 1 : 0;
}
