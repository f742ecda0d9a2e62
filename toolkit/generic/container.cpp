/*
 * container.cpp - containers and filesystem views: the model and every
 * public call.  The model (ContainerModel, container_rows.h) holds the
 * columns (types, flags, titles), the rows, the blocks of rows a program
 * fills before it inserts them, the running query and the stripes; the
 * calls check their arguments, change the model and tell the backend's
 * view through its peer hooks (backend_container_*, backend.def): rows
 * inserted, changed, deleted, columns declared anew, the cursor, the
 * selection, scrolling and column widths.  The view's record derives from
 * the model and is made by backend_container_new.
 *
 * Rows arrive in blocks.  A block is an object of its own in the handle
 * table (K_ROWBLOCK, no widget) that holds its rows until it is inserted;
 * then its rows move into the container and its handle dies.  Rows are
 * known to programs by their titles: the cursor, delete-by-title and the
 * queries go by title.  The program's own changes run under Quiet and
 * raise no event.
 */
#include "container_rows.h"

#include <algorithm>
#include <string>

using namespace dwi;

namespace {

// Handed to add_object together with each Block, so the handle table can delete a block, and the
// rows it still holds, without knowing its type.
void free_block(void *p) { delete static_cast<Block *>(p); }

/* Column k's type, 0 when there is no such column. */
int column_type(HWND handle, long k)
{
    ContainerModel *c = container_model(handle);
    // k is tested for being negative before the cast: a negative long turned into size_t would be
    // a huge index.
    if (!c || k < 0 || (size_t)k >= c->columns.size()) return 0;
    return c->columns[(size_t)k].type;
}

// Shared by the container and filesystem calls; k counts in the container's own numbering, where a
// filesystem's file name is column 0. A wrong handle, a block of another container or an index out
// of range leaves everything as it was. The column's declared type decides how data is read.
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

// Answers the block only when it was allocated for this very container and its rows have as many
// cells as there are columns now; a block allocated from one container and passed with another
// gives null. c must not be null, so callers test it first.
Block *dwi::block_of(ContainerModel *c, HCONTBLOCK block)
{
    Obj *o = get(block, K_ROWBLOCK);
    Block *b = o ? static_cast<Block *>(o->ext) : nullptr;
    return b && b->container == c->handle && b->width == c->columns.size() ? b : nullptr;
}

// For when the columns change: rows laid out for the old ones must not be inserted later.
// free_block leaves the list alone, so the loop can kill handles while walking it.
void dwi::kill_blocks(ContainerModel *c)
{
    for (HCONTBLOCK b : c->blocks) kill(b);
    c->blocks.clear();
}

// Takes the handle off the container's list before killing it, so that kill_blocks never meets it
// again. The Block goes with its handle: pointers from block_of must not be used after this call.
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
    // Column 0 of the model is the file name, so the program's column 0 is the model's column 1.
    // The sum is made in long, which on 64-bit Linux holds INT_MAX + 1, and that is then simply a
    // column that does not exist.
    return c && c->filesystem ? column_type(handle, (long)column + 1) : 0;
}

HCONTBLOCK dw_container_alloc(HWND handle, int rowcount)
{
    DW_ON_GUI(dw_container_alloc, handle, rowcount);
    ContainerModel *c = container_model(handle);
    // A container without columns gives no block, so dw_container_setup or dw_filesystem_setup has
    // to come first.
    if (!c || rowcount <= 0 || rowcount > DW_CONTAINER_BLOCK_MAX || c->columns.empty()) return 0;
    // The column count is recorded here and compared in block_of each time the block is used with
    // its container.
    Block *b = new Block{handle, c->columns.size(), {}};
    b->rows.resize((size_t)rowcount);
    HCONTBLOCK h = ready() ? add_object(K_ROWBLOCK, nullptr, b, free_block) : 0;
    // Until add_object succeeds nothing else owns the block, so it is deleted here; afterwards it
    // belongs to its handle.
    if (!h) delete b;
    // Listed so that a later setup can find the blocks not yet inserted and kill them.
    if (h) c->blocks.push_back(h);
    return h;
}

int dw_container_block_rows(HWND handle, HCONTBLOCK block)
{
    DW_ON_GUI(dw_container_block_rows, handle, block);
    ContainerModel *c = container_model(handle);
    Block *b = c ? block_of(c, block) : nullptr;
    return b ? (int)b->rows.size() : 0;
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

// Takes no container, so only the kind of handle and the row are checked, not block_of's match of
// container and width. That is enough because a title belongs to the row and not to one of its
// columns.
void dw_container_set_row_title(HCONTBLOCK block, int row, const char *title)
{
    DW_ON_GUI(dw_container_set_row_title, block, row, title);
    Obj *o = get(block, K_ROWBLOCK);
    Block *b = o ? (Block *)o->ext : nullptr;
    if (b && row >= 0 && (size_t)row < b->rows.size()) set_title(b->rows[(size_t)row], title);
}

/* ---- the calls on the rows that the view shows ------------------------------ */

namespace {

// The bits of a flag word that give a column's type; alignment and separator bits fall outside it
// and are kept in the column's flags. With two type bits set, say ULONG and DATE, the masked value
// equals no single type and setup makes the column text.
constexpr int TYPE_MASK = DW_CFA_BITMAPORICON | DW_CFA_STRING | DW_CFA_ULONG | DW_CFA_DATE | DW_CFA_TIME;

/* Declares the columns; the rows and blocks made for the old ones go. */
int setup(HWND handle, bool filesystem, const uint32_t *flags, char **titles, int count)
{
    ContainerModel *c = container_model(handle);
    if (!c || count < 0 || (count > 0 && (!flags || !titles))) return DW_ERROR_GENERAL;
    // Blocks, rows and the query's picks all depend on the old columns or rows, so they go before
    // the view hears of the new layout. A count of 0 is accepted: a plain container then has no
    // columns and dw_container_alloc refuses it, while a filesystem still has its name column.
    kill_blocks(c);
    c->rows.clear();
    c->rows.shrink_to_fit();
    c->columns.clear();
    c->query.picked.clear();
    c->filesystem = filesystem;
    c->lines = 0;
    std::string spare;
    if (filesystem) c->columns.push_back({DW_CFA_STRING, true, 0, "Name"});
    for (int i = 0; i < count; ++i) {
        int type = (int)(flags[i] & TYPE_MASK);
        /* one type per column; text when none or several are given */
        if (type != DW_CFA_BITMAPORICON && type != DW_CFA_ULONG && type != DW_CFA_DATE && type != DW_CFA_TIME)
            type = DW_CFA_STRING;
        c->columns.push_back({type, false, flags[i], valid_utf8(titles[i] ? titles[i] : "", spare)});
        // The separator flags of all columns are gathered into one value, so a single column
        // asking for a line sets it for the container.
        c->lines |= flags[i] & (DW_CFA_SEPARATOR | DW_CFA_HORZSEPARATOR);
    }
    // Quiet holds until the function returns. While it does, container_entered, container_context
    // and container_column_clicked stop at their quiet() test, so whatever the view does in
    // response reaches no callback.
    Quiet q;
    backend_container_columns(c);
    return DW_ERROR_NONE;
}

/* Column k of the container's own numbering (filesystem calls pass their
   column + 1). */
void change_item(HWND handle, long k, int row, void *data)
{
    ContainerModel *c = container_model(handle);
    if (!c || row < 0 || (size_t)row >= c->rows.size() || k < 0 || (size_t)k >= c->columns.size()) return;
    // When store_cell reports false the view is not told, so no row is redrawn for it.
    if (!store_cell(c->columns[(size_t)k].type, c->columns.size(), c->rows[(size_t)row], (size_t)k, data)) return;
    Quiet q;
    backend_container_row_changed(c, (size_t)row);
}

/* Rows first .. first + n - 1 go, from the model, the query and the view. */
void delete_rows(ContainerModel *c, size_t first, size_t n)
{
    // Callers make sure that first + n is within the rows. The query is adjusted first, then the
    // model, and the view last: it gets first and n in the old numbering while the model is
    // already shorter. Deleting 3 of 10 rows from the top tells it 0 and 3 with 7 rows left in the
    // model.
    if (n == 0) return;
    query_forget(c->query, first, n);
    c->rows.erase(c->rows.begin() + (long)first, c->rows.begin() + (long)(first + n));
    if (c->rows.empty()) c->rows.shrink_to_fit();
    Quiet q;
    backend_container_rows_deleted(c, first, n);
}

// Moves the query one step and answers a copy of that row's title, which stays valid when the row
// is deleted; null when the query has no further row.
char *query_title(ContainerModel *c)
{
    const std::string *title = query_step(c->query, c->rows);
    return title ? dup_text(title->c_str()) : nullptr;
}

/* The three signals are raised by the views' own handlers. */
bool container_signal_hook(Obj *o, int signal)
{
    return o->kind == K_CONTAINER &&
           (signal == S_CONTAINER_SELECT || signal == S_CONTAINER_CONTEXT || signal == S_COLUMN_CLICK);
}

}  // namespace

HWND dw_container_new(unsigned long id, int multi)
{
    DW_ON_GUI(dw_container_new, id, multi);
    if (!ready()) return 0;
    // The hook serves every container, so it is added once, with the first one made.
    static bool hooked = false;
    if (!hooked) {
        add_signal_hook(container_signal_hook);
        hooked = true;
    }
    HWND h = backend_container_new(multi != 0);
    ContainerModel *c = container_model(h);
    if (!c) return 0;
    // The backend makes the record without knowing its handle here, and block_of and the event
    // reports look it up through c->handle; without this line every block would be refused and no
    // event raised.
    c->handle = h;
    c->multi = multi != 0;
    get(h)->id = id;
    return h;
}

int dw_container_setup(HWND handle, const uint32_t *flags, char **titles, int count, int separator)
{
    DW_ON_GUI(dw_container_setup, handle, flags, titles, count, separator);
    return setup(handle, false, flags, titles, count);
}

int dw_filesystem_setup(HWND handle, const uint32_t *flags, char **titles, int count)
{
    DW_ON_GUI(dw_filesystem_setup, handle, flags, titles, count);
    return setup(handle, true, flags, titles, count);
}

void dw_container_insert(HWND handle, HCONTBLOCK block, int rowcount)
{
    DW_ON_GUI(dw_container_insert, handle, block, rowcount);
    ContainerModel *c = container_model(handle);
    Block *b = c ? block_of(c, block) : nullptr;
    if (!b) return;
    // A negative rowcount counts as 0 and one too large as the whole block. Rows beyond it are not
    // kept: they are deleted with the block below. With 6 rows present, a block of 10 and a
    // rowcount of 4, first is 6, n is 4, and the view is told of rows 6 to 9.
    size_t n = rowcount < 0 ? 0 : std::min((size_t)rowcount, b->rows.size());
    size_t first = c->rows.size();
    if (first == 0 && n == b->rows.size()) {
        c->rows.swap(b->rows);   /* a whole block into no rows: its rows as they are */
    } else {
        c->rows.reserve(first + n);
        std::move(b->rows.begin(), b->rows.begin() + (long)n, std::back_inserter(c->rows));
    }
    // The block is used up even when no row was taken from it. b dangles from here on, which is
    // why first and n were worked out before.
    forget_block(c, block);
    Quiet q;
    if (n) backend_container_rows_inserted(c, first, n);
}

void dw_container_change_item(HWND handle, int column, int row, void *data)
{
    DW_ON_GUI(dw_container_change_item, handle, column, row, data);
    change_item(handle, column, row, data);
}

void dw_filesystem_change_item(HWND handle, int column, int row, void *data)
{
    DW_ON_GUI(dw_filesystem_change_item, handle, column, row, data);
    ContainerModel *c = container_model(handle);
    if (c && c->filesystem && column >= 0) change_item(handle, (long)column + 1, row, data);
}

void dw_filesystem_change_file(HWND handle, int row, const char *filename, HICN icon)
{
    DW_ON_GUI(dw_filesystem_change_file, handle, row, filename, icon);
    ContainerModel *c = container_model(handle);
    if (!c || !c->filesystem || row < 0 || (size_t)row >= c->rows.size()) return;
    set_file(c->rows[(size_t)row], c->columns.size(), filename, icon);
    Quiet q;
    backend_container_row_changed(c, (size_t)row);
}

void dw_container_set_column_width(HWND handle, int column, int width)
{
    DW_ON_GUI(dw_container_set_column_width, handle, column, width);
    ContainerModel *c = container_model(handle);
    // A width of zero or less is ignored, while one above CONTAINER_MAX_WIDTH is cut down to it.
    if (c && column >= 0 && (size_t)column < c->columns.size() && width > 0)
        backend_container_column_width(c, (size_t)column, std::min(width, (int)CONTAINER_MAX_WIDTH));
}

void dw_container_set_stripe(HWND handle, unsigned long oddcolor, unsigned long evencolor)
{
    DW_ON_GUI(dw_container_set_stripe, handle, oddcolor, evencolor);
    ContainerModel *c = container_model(handle);
    if (!c) return;
    c->stripe[0] = row_colour(oddcolor);
    c->stripe[1] = row_colour(evencolor);
    backend_container_redraw(c);
}

void dw_container_optimize(HWND handle)
{
    DW_ON_GUI(dw_container_optimize, handle);
    ContainerModel *c = container_model(handle);
    if (!c) return;
    // Each column gets the width of its title or its widest cell, whichever is more. A title 40
    // wide, an icon 20 wide and text 70 wide beside it give 90, and 106 with the padding. Every
    // text in every row is measured, so the time grows with rows times columns.
    for (size_t k = 0; k < c->columns.size(); ++k) {
        const ColumnType &col = c->columns[k];
        int widest = backend_container_text_width(c, col.title.c_str());
        int icon = 0;
        char buf[128];
        for (const Row &r : c->rows) {
            const Cell &cell = cell_at(r, k);
            // Cells never given a value add no icon width.
            if (column_has_icon(col) && cell.set) icon = std::max(icon, backend_container_icon_width(c, cell.n));
            if (column_has_text(col)) {
                const char *t = cell_text(col.type, cell, buf, sizeof buf);
                if (*t) widest = std::max(widest, backend_container_text_width(c, t) + icon);
            }
        }
        /* cell padding and the room between columns */
        backend_container_column_width(c, k, std::min(std::max(widest, icon) + 16, (int)CONTAINER_MAX_WIDTH));
    }
}

void dw_container_scroll(HWND handle, int direction, long rows)
{
    DW_ON_GUI(dw_container_scroll, handle, direction, rows);
    ContainerModel *c = container_model(handle);
    if (!c) return;
    // An unknown direction is turned away here because the switch below treats whatever is left as
    // down.
    if (direction != DW_SCROLL_TOP && direction != DW_SCROLL_BOTTOM && direction != DW_SCROLL_UP &&
        direction != DW_SCROLL_DOWN)
        return;
    double lower, upper, y, row;
    if (!backend_container_scroll_range(c, &lower, &upper, &y, &row)) return;
    /* no more rows than there are */
    double by = (double)(rows < 0 ? 0 : std::min((size_t)rows, c->rows.size())) * row;
    switch (direction) {
    case DW_SCROLL_TOP: y = lower; break;
    case DW_SCROLL_BOTTOM: y = upper; break;
    case DW_SCROLL_UP: y -= by; break;
    default: y += by; break;
    }
    // Keeps the target inside the range. With a range of 0 to 300, rows 20 high and y at 250,
    // going down 5 rows asks for 350 and ends at 300. The lower bound is applied last, so it wins
    // if the range is empty.
    backend_container_scroll_to(c, std::max(lower, std::min(y, upper)));
}

void dw_container_cursor(HWND handle, const char *title)
{
    DW_ON_GUI(dw_container_cursor, handle, title);
    ContainerModel *c = container_model(handle);
    // A missing container and an unknown title both end as a negative index, so one test covers
    // the two.
    long i = c ? find_title(c->rows, title) : -1;
    if (i < 0) return;
    Quiet q;
    backend_container_set_cursor(c, (size_t)i);
}

void dw_container_delete_row(HWND handle, const char *title)
{
    DW_ON_GUI(dw_container_delete_row, handle, title);
    ContainerModel *c = container_model(handle);
    long i = c ? find_title(c->rows, title) : -1;
    if (i >= 0) delete_rows(c, (size_t)i, 1);
}

void dw_container_delete(HWND handle, int rowcount)
{
    DW_ON_GUI(dw_container_delete, handle, rowcount);
    ContainerModel *c = container_model(handle);
    // Rows go from the top; a rowcount above the number of rows deletes them all.
    if (c && rowcount > 0) delete_rows(c, 0, std::min((size_t)rowcount, c->rows.size()));
}

void dw_container_clear(HWND handle, int redraw)
{
    DW_ON_GUI(dw_container_clear, handle, redraw);
    ContainerModel *c = container_model(handle);
    if (!c) return;
    delete_rows(c, 0, c->rows.size());
    // delete_rows returns early for a container without rows, so the picks are dropped here in
    // either case.
    c->query.picked.clear();
    if (redraw) backend_container_redraw(c);
}

char *dw_container_query_start(HWND handle, unsigned long flags)
{
    DW_ON_GUI(dw_container_query_start, handle, flags);
    ContainerModel *c = container_model(handle);
    if (!c) return nullptr;
    // The cursor flag is tested first and wins when both are given; with neither, the query runs
    // over all rows. A cursor on no row starts a query with nothing picked.
    if (flags & DW_CRA_CURSORED) {
        long i = backend_container_cursor_row(c);
        bool there = i >= 0 && (size_t)i < c->rows.size();
        query_begin(c->query, there ? std::vector<size_t>{(size_t)i} : std::vector<size_t>{}, false);
    } else if (flags & DW_CRA_SELECTED) {
        std::vector<size_t> sel;
        backend_container_selected(c, &sel);
        // The picks are put in row order whatever order the view lists them in: 7, 2, 5 becomes 2,
        // 5, 7. The title of row 2 is then answered by this call itself, and
        // dw_container_query_next goes on with row 5.
        std::sort(sel.begin(), sel.end());
        query_begin(c->query, std::move(sel), false);
    } else {
        query_begin(c->query, {}, true);
    }
    return query_title(c);
}

char *dw_container_query_next(HWND handle, unsigned long flags)
{
    DW_ON_GUI(dw_container_query_next, handle, flags);
    ContainerModel *c = container_model(handle);
    // Which rows are visited was settled by dw_container_query_start; this only takes the next
    // step.
    return c ? query_title(c) : nullptr;
}

/* ---- what the views report ------------------------------------------------- */

void dwi::container_entered(ContainerModel *c, size_t row)
{
    Obj *o = get(c->handle, K_CONTAINER);
    if (quiet() || !o || row >= c->rows.size()) return;
    // The callback gets a copy because it may delete the row, or the container with it, while it
    // runs. For the same reason c is not touched after the event is fired.
    char *title = dup_text(c->rows[row].title.c_str());
    fire_text(o, S_CONTAINER_SELECT, title);
    dw_free(title);
}

void dwi::container_context(ContainerModel *c, long row, int x, int y)
{
    Obj *o = get(c->handle, K_CONTAINER);
    // Without a connected callback there is no need to copy the title.
    if (quiet() || !o || !has_conn(o, S_CONTAINER_CONTEXT)) return;
    /* the row's data is its title; none off the rows */
    char *title = row >= 0 && (size_t)row < c->rows.size() ? dup_text(c->rows[(size_t)row].title.c_str()) : nullptr;
    fire_context(o, title, x, y, title);
    dw_free(title);
}

void dwi::container_column_clicked(ContainerModel *c, size_t column)
{
    Obj *o = get(c->handle, K_CONTAINER);
    // The column is reported in the model's numbering, so in a filesystem view 0 is the file name
    // and the program's own columns start at 1.
    if (!quiet() && o && column < c->columns.size()) fire_int(o, S_COLUMN_CLICK, (int)column);
}

float dwi::column_xalign(const ColumnType &column)
{
    // When several alignment flags are given, centre wins over right and right over left. With
    // none, numbers go to the right and everything else to the left.
    if (column.flags & DW_CFA_CENTER) return 0.5f;
    if (column.flags & DW_CFA_RIGHT) return 1.0f;
    if (column.flags & DW_CFA_LEFT) return 0.0f;
    return column.type == DW_CFA_ULONG ? 1.0f : 0.0f;
}

// A starting width that needs no rows: the wider of the title and a typical content, plus the 16
// that dw_container_optimize also adds. A text column with a title 130 wide gets 146; a file
// column with a title 40 wide gets 150 + 16 = 166.
int dwi::first_column_width(const ColumnType &col, int (*text_width)(ContainerModel *, const char *),
                            ContainerModel *c)
{
    int w = text_width(c, col.title.c_str());
    char buf[128];
    Cell sample = {0, true, std::string()};
    int content = 60;
    switch (col.type) {
    // The samples stand for long values of their type: the largest 32-bit number, and a date and a
    // time packed with the largest unit in the upper bits, so 23:59:59 is 23 << 16 | 59 << 8 | 59.
    case DW_CFA_ULONG: sample.n = 4294967295u; break;
    case DW_CFA_DATE: sample.n = 2000u << 16 | 12u << 8 | 28u; break;
    case DW_CFA_TIME: sample.n = 23u << 16 | 59u << 8 | 59u; break;
    case DW_CFA_BITMAPORICON: content = CELL_ICON_SIZE; break;
    default: content = col.file ? 150 : 100; break;
    }
    // These three are measured as text, so their width follows the font the view draws in.
    if (col.type == DW_CFA_ULONG || col.type == DW_CFA_DATE || col.type == DW_CFA_TIME)
        content = text_width(c, cell_text(col.type, sample, buf, sizeof buf));
    return std::max(w, content) + 16;
}

RowColour dwi::row_colour(unsigned long dwcolor)
{
    static const unsigned char palette[16][3] = {
        {0x00, 0x00, 0x00}, {0xbb, 0x00, 0x00}, {0x00, 0xbb, 0x00}, {0xaa, 0xaa, 0x00},
        {0x00, 0x00, 0xcc}, {0xbb, 0x00, 0xbb}, {0x00, 0xbb, 0xbb}, {0xc0, 0xc0, 0xc0},
        {0x80, 0x80, 0x80}, {0xff, 0x00, 0x00}, {0x00, 0xff, 0x00}, {0xff, 0xff, 0x00},
        {0x00, 0x00, 0xff}, {0xff, 0x00, 0xff}, {0x00, 0xff, 0xff}, {0xff, 0xff, 0xff},
    };
    // A direct colour has its top four bits set and keeps red in the lowest byte: 0xF0112233 gives
    // red 0x33, green 0x22 and blue 0x11.
    if ((dwcolor & 0xF0000000UL) == 0xF0000000UL)
        return {true, (unsigned char)(dwcolor & 0xff), (unsigned char)((dwcolor >> 8) & 0xff),
                (unsigned char)((dwcolor >> 16) & 0xff)};
    // Smaller values index the palette, so 9 gives ff0000. Any other value falls through to a
    // result whose first field is false, with no colour in it.
    if (dwcolor < 16) return {true, palette[dwcolor][0], palette[dwcolor][1], palette[dwcolor][2]};
    return {false, 0, 0, 0};
}
