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
#include <memory>
#include <mutex>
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

namespace {
/* The variables' names for one table and prefix, one after another, made
   once: a new thread's interpreter gets them on each start. */
struct ConstantNames {
    const RxConstantEntry *table = nullptr;
    std::string prefix;
    std::string all;
    std::vector<size_t> ends;   /* where each name ends in all */
};
std::mutex names_lock;
std::shared_ptr<const ConstantNames> last_names;

std::shared_ptr<const ConstantNames> NamesFor(const RxConstantEntry *table, const std::string &prefix)
{
    std::lock_guard<std::mutex> lk(names_lock);
    if (last_names && last_names->table == table && last_names->prefix == prefix) return last_names;
    auto made = std::make_shared<ConstantNames>();
    made->table = table;
    made->prefix = prefix;
    for (const RxConstantEntry *row = table; row->name; ++row) {
        made->all += prefix;
        made->all += row->name;
        made->ends.push_back(made->all.size());
    }
    last_names = made;
    return made;
}
}  // namespace

int RxPublishConstants(DoVidoageContext *ctx, const RxConstantEntry *table)
{
    if (!table || !table->name) return 0;
    std::string prefix;
    {
        RxSettingsGuard guard;
        prefix = ctx->constant_prefix;
    }
    for (char &ch : prefix) ch = (char)toupper((unsigned char)ch);
    std::shared_ptr<const ConstantNames> names = NamesFor(table, prefix);
    size_t rows = names->ends.size();
    /* the interpreter gets copies of its own: the names, and the values as
       they are now (a number may have been set since) */
    std::string all = names->all, values;
    std::vector<size_t> value_ends(rows);
    values.reserve(rows * 8);
    for (size_t i = 0; i < rows; ++i) {
        const RxConstantEntry *row = &table[i];
        if (row->type == 0) {
            char buf[16];
            values.append(buf, std::to_chars(buf, buf + sizeof buf, (long)row->number).ptr);
        } else {
            values += ConstantText(row);
        }
        value_ends[i] = values.size();
    }
    std::vector<SHVBLOCK> blocks(rows);
    for (size_t i = 0; i < rows; ++i) {
        size_t name_from = i ? names->ends[i - 1] : 0, value_from = i ? value_ends[i - 1] : 0;
        SHVBLOCK &b = blocks[i];
        memset(&b, 0, sizeof b);
        b.shvnext = i + 1 < rows ? &blocks[i + 1] : nullptr;
        b.shvcode = RXSHV_SET;
        b.shvname.strptr = &all[name_from];
        b.shvname.strlength = b.shvnamelen = (ULONG)(names->ends[i] - name_from);
        b.shvvalue.strptr = &values[0] + value_from;
        b.shvvalue.strlength = b.shvvaluelen = (ULONG)(value_ends[i] - value_from);
    }
    ULONG rc = RexxVariablePool(&blocks[0]);
    return rc & ~(ULONG)RXSHV_NEWV ? 1 : 0;
}
