/*
 * container_rows.h - the rows of a container (its model): each row has a
 * title and one cell per column; a cell holds a text, or a number, an icon
 * handle, a packed date or time, as its column's type (DW_CFA_) says.
 * Texts are kept as valid UTF-8.  Rows are known to programs by their
 * titles.
 */
#ifndef VANTEL_TOOLKIT_CONTAINER_ROWS_H
#define VANTEL_TOOLKIT_CONTAINER_ROWS_H

#include "toolkit.h"

#include <string>
#include <vector>

namespace dwi {

struct Cell {
    uint32_t n;          /* number, icon, packed date or time */
    bool set;
    std::string text;    /* text, or the file name of a file column */
};

struct Row {
    std::string title;
    std::vector<Cell> cells;   /* empty until the row is first filled: a block costs what is filled */
};

inline const Cell BLANK_CELL{0, false, std::string()};

/* Cell k of a row, a blank one while the row has none. */
inline const Cell &cell_at(const Row &row, size_t k) { return k < row.cells.size() ? row.cells[k] : BLANK_CELL; }

/* A column as the model keeps it. */
struct ColumnType {
    int type;            /* DW_CFA_ type; DW_CFA_STRING for the file column */
    bool file;           /* the filesystem view's icon + name column */
    uint32_t flags = 0;  /* as declared: the alignment (DW_CFA_LEFT, _CENTER, _RIGHT) */
    std::string title;   /* valid UTF-8 */
};
/* Where a column's cells and title sit across it: 0 left, 0.5 centred, 1
   right (numbers are right-aligned unless the flags say otherwise). */
float column_xalign(const ColumnType &column);
/* Whether the column shows an icon (an icon column, the file column), and
   a text (every column but an icon column). */
inline bool column_has_icon(const ColumnType &c) { return c.type == DW_CFA_BITMAPORICON || c.file; }
inline bool column_has_text(const ColumnType &c) { return c.type != DW_CFA_BITMAPORICON; }

/* A block of rows (K_ROWBLOCK) a program fills before inserting it. */
struct Block {
    HWND container;
    size_t width;        /* columns at alloc time */
    std::vector<Row> rows;
};

/* A query over the rows (dw_container_query_start, _next): every row in
   order, or the rows picked when it began (the cursor's, the selected
   ones, ascending); rows deleted meanwhile (query_forget) are passed over. */
struct RowQuery {
    std::vector<size_t> picked;
    size_t next = 0;
    bool all = false;
};
void query_begin(RowQuery &q, std::vector<size_t> picked, bool all);
/* Rows first .. first + n - 1 go: the query keeps its place, so a walk
   that deletes the row it was given goes on with the row after it. */
void query_forget(RowQuery &q, size_t first, size_t n);
/* The title of the query's next row, or null when there is none left. */
const std::string *query_step(RowQuery &q, const std::vector<Row> &rows);

/* A row's background: a DW_CLR_ colour or a DW_RGB value as red, green
   and blue; not set for DW_CLR_DEFAULT (and any other value). */
struct RowColour {
    bool set;
    unsigned char red, green, blue;
};
RowColour row_colour(unsigned long dwcolor);

/* The model of a container (the record of its K_CONTAINER object: the
   backend's view record derives from it): the columns' types, the rows,
   the blocks allocated and not yet inserted, the running query. */
struct ContainerModel {
    HWND handle;
    std::vector<ColumnType> columns;
    std::vector<Row> rows;
    bool filesystem;
    bool multi;                   /* several rows may be selected */
    uint32_t lines;               /* DW_CFA_SEPARATOR, DW_CFA_HORZSEPARATOR: lines between columns, rows */
    RowColour stripe[2];          /* odd (first) and even rows' backgrounds; unset: the theme's */
    std::vector<HCONTBLOCK> blocks;
    RowQuery query;
};
/* The stripe colour of row i (not set: the theme's). */
inline const RowColour &row_stripe(const ContainerModel *c, size_t i) { return c->stripe[i % 2]; }
/* Icons in cells are at most this high (the view scales larger ones);
   columns are at most CONTAINER_MAX_WIDTH pixels wide. */
constexpr int CELL_ICON_SIZE = 16;
constexpr int CONTAINER_MAX_WIDTH = 16383;
/* A column's width to start with, from the width of its title and of a
   typical value (text_width measures a text in the view's font). */
int first_column_width(const ColumnType &column, int (*text_width)(ContainerModel *, const char *),
                       ContainerModel *c);

/* What a view reports of the user (each raises nothing under Quiet):
   Enter or a double click on row i; a right click (or the menu key) at
   screen point x, y on row i, -1 off the rows; a click on column k's
   title. */
void container_entered(ContainerModel *c, size_t row);
void container_context(ContainerModel *c, long row, int x, int y);
void container_column_clicked(ContainerModel *c, size_t column);
/* The model of a live container, or null (container.cpp). */
ContainerModel *container_model(HWND handle);
/* The block of this container, alive and made for its present columns. */
Block *block_of(ContainerModel *c, HCONTBLOCK block);
/* The end of every block of the container, or of one (inserted). */
void kill_blocks(ContainerModel *c);
void forget_block(ContainerModel *c, HCONTBLOCK block);

/* Stores data (a char * for DW_CFA_STRING, else a pointer to the uint32_t,
   HICN, DWDate or DWTime) in cell k of a row of width columns, as a column
   of that type keeps it; a null data empties the cell.  The row gets its
   cells when it is first filled.  False when k is no column. */
bool store_cell(int type, size_t width, Row &row, size_t k, const void *data);
/* A row's title. */
void set_title(Row &row, const char *title);
/* The file column (cell 0) of a filesystem view's row of width columns:
   name and icon. */
void set_file(Row &row, size_t width, const char *filename, HICN icon);
/* The text of a cell as shown: numbers in decimal, dates and times in the
   locale's form ("" for an empty cell).  Writes into buf when it has to. */
const char *cell_text(int type, const Cell &cell, char *buf, size_t size);
/* Row index of the first row with this title, -1 when none. */
long find_title(const std::vector<Row> &rows, const char *title);

/* ---- the view's peer hooks (the backend's, backend.def) ----
   Each is called after the model changed, under Quiet. */
/* A new container's view and object (K_CONTAINER, its record derived
   from ContainerModel); the handle, 0 when it could not be made. */
HWND backend_container_new(bool multi);
/* The columns were declared anew; there are no rows. */
void backend_container_columns(ContainerModel *c);
/* Rows first .. first + n - 1 were appended; rows first .. first + n - 1
   went (the rows after them moved up); row i changed. */
void backend_container_rows_inserted(ContainerModel *c, size_t first, size_t n);
void backend_container_rows_deleted(ContainerModel *c, size_t first, size_t n);
void backend_container_row_changed(ContainerModel *c, size_t row);
/* The selected rows (any order); the cursor's row, -1 when none; moves
   the cursor and the selection to a row and shows it. */
void backend_container_selected(ContainerModel *c, std::vector<size_t> *rows);
long backend_container_cursor_row(ContainerModel *c);
void backend_container_set_cursor(ContainerModel *c, size_t row);
/* The vertical scroll range (lower .. upper, the last place that still
   fills the view), the place now and a row's height, false when the view
   has none yet; scrolls to place y in the range. */
bool backend_container_scroll_range(ContainerModel *c, double *lower, double *upper, double *value, double *row);
void backend_container_scroll_to(ContainerModel *c, double y);
/* Column k's width (1 .. CONTAINER_MAX_WIDTH); a text's width in the
   view's font and an icon's as a cell shows it, in pixels. */
void backend_container_column_width(ContainerModel *c, size_t column, int width);
int backend_container_text_width(ContainerModel *c, const char *text);
int backend_container_icon_width(ContainerModel *c, HICN icon);
/* The stripes changed, or the program asked for the rows to be drawn. */
void backend_container_redraw(ContainerModel *c);

}  // namespace dwi

#endif
