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

/* A column's type as the model keeps it. */
struct ColumnType {
    int type;            /* DW_CFA_ type; DW_CFA_STRING for the file column */
    bool file;           /* the filesystem view's icon + name column */
};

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

/* The model of a container (the record of its K_CONTAINER object: the
   backend's view record derives from it): the columns' types, the rows,
   the blocks allocated and not yet inserted, the running query. */
struct ContainerModel {
    HWND handle;
    std::vector<ColumnType> columns;
    std::vector<Row> rows;
    bool filesystem;
    std::vector<HCONTBLOCK> blocks;
    RowQuery query;
};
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

}  // namespace dwi

#endif
