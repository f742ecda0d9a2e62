/*
 * rows.cpp - vantel_rows DIR: writes, from the composed function table, the
 * entry points of libvantel.so (DIR/entry_points.cpp), the linker's export
 * list (DIR/exports.map: those names and nothing else) and the plain list of
 * names (DIR/rows.txt, read by the tests).  Run at build time.
 */
#include "../package/functable.h"

#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        fprintf(stderr, "usage: vantel_rows DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    /* such a row is not in the table, so it gets no entry point either */
    if (const char *stray = FunctionTableStrayRow())
        fprintf(stderr, "vantel_rows: warning: %s has a row but is not in package/function_order.def\n", stray);
    FILE *code = fopen((dir + "/entry_points.cpp").c_str(), "w");
    FILE *map = fopen((dir + "/exports.map").c_str(), "w");
    FILE *names = fopen((dir + "/rows.txt").c_str(), "w");
    if (!code || !map || !names) {
        perror(dir.c_str());
        return 1;
    }
    fprintf(code, "/* Written by vantel_rows from the function table: one entry point per row. */\n"
                  "#include \"entry.h\"\n\n");
    fprintf(map, "/* Written by vantel_rows: libvantel.so exports its entry points only. */\n{\n  global:\n");
    for (const RxFunctionTableEntry *row = FunctionTable(); row->mixed_name; ++row) {
        fprintf(code, "VANTEL_ENTRY(%s)\n", row->mixed_name);
        fprintf(map, "    %s;\n", row->mixed_name);
        fprintf(names, "%s\n", row->mixed_name);
    }
    fprintf(map, "  local:\n    *;\n};\n");
    int failed = ferror(code) | ferror(map) | ferror(names);
    failed |= fclose(code) | fclose(map) | fclose(names);
    return failed ? 1 : 0;
}
