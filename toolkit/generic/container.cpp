/*
 * container.cpp - the container's model: its columns' types, the blocks of
 * rows a program fills before it inserts them, and the calls that work on
 * the model alone (the columns' types, allocating and filling blocks).  The
 * view (the backend's) keeps its record around the model (ContainerModel,
 * container_rows.h) and does the rest.
 */
#include "container_rows.h"

#include <algorithm>
#include <string>

using namespace dwi;

namespace {

void free_block(void *p) { delete static_cast<Block *>(p); }

/* Column k's type, 0 when there is no such column. */
int column_type(HWND handle, long k)
{
    ContainerModel *c = container_model(handle);
    if (!c || k < 0 || (size_t)k >= c->columns.size()) return 0;
    return c->columns[(size_t)k].type;
}

void set_item(HWND handle, HCONTBLOCK block, long k, int row, void *data)
{
    ContainerModel *c = container_model(handle);
    Block *b = c ? block_of(c, block) : nullptr;
    if (!b || row < 0 || (size_t)row >= b->rows.size() || k < 0 || (size_t)k >= c->columns.size()) return;
    store_cell(c->columns[(size_t)k].type, c->columns.size(), b->rows[(size_t)row], (size_t)k, data);
}

}  // namespace

ContainerModel *dwi::container_model(HWND handle)
{
    Obj *o = get(handle, K_CONTAINER);
    return o ? static_cast<ContainerModel *>(o->ext) : nullptr;
}

Block *dwi::block_of(ContainerModel *c, HCONTBLOCK block)
{
    Obj *o = get(block, K_ROWBLOCK);
    Block *b = o ? static_cast<Block *>(o->ext) : nullptr;
    return b && b->container == c->handle && b->width == c->columns.size() ? b : nullptr;
}

void dwi::kill_blocks(ContainerModel *c)
{
    for (HCONTBLOCK b : c->blocks) kill(b);
    c->blocks.clear();
}

void dwi::forget_block(ContainerModel *c, HCONTBLOCK block)
{
    c->blocks.erase(std::remove(c->blocks.begin(), c->blocks.end(), block), c->blocks.end());
    kill(block);
}

int dw_container_get_column_type(HWND handle, int column)
{
    DW_ON_GUI(dw_container_get_column_type, handle, column);
    return column_type(handle, column);
}

int dw_filesystem_get_column_type(HWND handle, int column)
{
    DW_ON_GUI(dw_filesystem_get_column_type, handle, column);
    ContainerModel *c = container_model(handle);
    return c && c->filesystem ? column_type(handle, (long)column + 1) : 0;
}

HCONTBLOCK dw_container_alloc(HWND handle, int rowcount)
{
    DW_ON_GUI(dw_container_alloc, handle, rowcount);
    ContainerModel *c = container_model(handle);
    if (!c || rowcount <= 0 || rowcount > DW_CONTAINER_BLOCK_MAX || c->columns.empty()) return 0;
    Block *b = new Block{handle, c->columns.size(), {}};
    b->rows.resize((size_t)rowcount);
    HCONTBLOCK h = ready() ? add_object(K_ROWBLOCK, nullptr, b, free_block) : 0;
    if (!h) delete b;
    if (h) c->blocks.push_back(h);
    return h;
}

void dw_container_set_item(HWND handle, HCONTBLOCK block, int column, int row, void *data)
{
    DW_ON_GUI(dw_container_set_item, handle, block, column, row, data);
    set_item(handle, block, column, row, data);
}

void dw_filesystem_set_item(HWND handle, HCONTBLOCK block, int column, int row, void *data)
{
    DW_ON_GUI(dw_filesystem_set_item, handle, block, column, row, data);
    ContainerModel *c = container_model(handle);
    if (c && c->filesystem && column >= 0) set_item(handle, block, (long)column + 1, row, data);
}

void dw_filesystem_set_file(HWND handle, HCONTBLOCK block, int row, const char *filename, HICN icon)
{
    DW_ON_GUI(dw_filesystem_set_file, handle, block, row, filename, icon);
    ContainerModel *c = container_model(handle);
    Block *b = c && c->filesystem ? block_of(c, block) : nullptr;
    if (b && row >= 0 && (size_t)row < b->rows.size()) set_file(b->rows[(size_t)row], c->columns.size(), filename, icon);
}

void dw_container_set_row_title(HCONTBLOCK block, int row, const char *title)
{
    DW_ON_GUI(dw_container_set_row_title, block, row, title);
    Obj *o = get(block, K_ROWBLOCK);
    Block *b = o ? (Block *)o->ext : nullptr;
    if (b && row >= 0 && (size_t)row < b->rows.size()) set_title(b->rows[(size_t)row], title);
}
