/*
 * window_data_test.cpp - named window data through the real embedded
 * Regina: text values set by DW_window_set_data and untyped values stored
 * by other parts of the package (such as the container's "_dw_textcomp"
 * flag) are kept apart, so DW_window_get_data never reads a number as
 * text.
 *
 * The helper TEST_RAW_DATA(handle, name, number) stores the number as an
 * untyped value, the way a toolkit-level caller would.
 */
#include "rexxpkg/pkgframe.h"
#include "package/functable.h"
#include "tests/unit/instore.h"
#include "toolkit/dw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>

namespace {

std::string Arg(ULONG argc, PRXSTRING argv, ULONG i)
{
    if (i >= argc || !argv[i].strptr) return "";
    return std::string(argv[i].strptr, argv[i].strlength);
}

APIRET APIENTRY TestRawData(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    HWND h = (HWND)strtoul(Arg(argc, argv, 0).c_str(), nullptr, 10);
    uintptr_t value = strtoul(Arg(argc, argv, 2).c_str(), nullptr, 10);
    dw_window_set_data(h, Arg(argc, argv, 1).c_str(), (void *)value);
    result->strlength = 0;
    return 0;
}

class WindowData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterPackageFunctions();
        RexxRegisterFunctionExe("TEST_RAW_DATA", TestRawData);
    }

    /* Runs the program; its RETURN value comes back as text. */
    static std::string Run(const std::string &program)
    {
        return RunInStorage(program, "./window_data_test.rex");
    }
};

const std::string start = "if DW_init() <> 0 then return 'no display'\n"
                          "w = DW_window_new(1, 'Data', 0)\n";

TEST_F(WindowData, UntypedValueReadsAsEmpty)
{
    /* a number that would crash if it were taken for a text pointer */
    EXPECT_EQ(Run(start + "call TEST_RAW_DATA w, '_dw_textcomp', 1\n"
                          "call TEST_RAW_DATA w, 'other', 4096\n"
                          "return '\"'DW_window_get_data(w, '_dw_textcomp')'\"' "
                          "'\"'DW_window_get_data(w, 'other')'\"'\n"),
              "\"\" \"\"");
}

TEST_F(WindowData, TextAndUntypedReplaceEachOther)
{
    EXPECT_EQ(Run(start + "call DW_window_set_data w, 'k', 'text'\n"
                          "a = DW_window_get_data(w, 'k')\n"
                          "call TEST_RAW_DATA w, 'k', 1\n"
                          "b = DW_window_get_data(w, 'k')\n"
                          "call DW_window_set_data w, 'k', 'again'\n"
                          "return a || '|' || b || '|' || DW_window_get_data(w, 'k')\n"),
              "text||again");
}

TEST_F(WindowData, TextIsKeptAfterTheCall)
{
    /* the REXX value changes afterwards; the stored text does not */
    EXPECT_EQ(Run(start + "v = 'first value'\n"
                          "call DW_window_set_data w, 'k', v\n"
                          "v = 'changed'\n"
                          "do i = 1 to 50; call DW_window_set_data w, 'n'i, copies(i, 300); end\n"
                          "return DW_window_get_data(w, 'k') length(DW_window_get_data(w, 'n7'))\n"),
              "first value 300");
}

/* Setting the same name again replaces the toolkit's copy and keeps no
   other: 20,000 settings of 4,000 bytes would otherwise hold 80 MB. */
TEST_F(WindowData, SettingAgainKeepsOneCopy)
{
    size_t before = mallinfo2().uordblks;
    EXPECT_EQ(Run(start + "v = copies('v', 4000)\n"
                          "do i = 1 to 20000; call DW_window_set_data w, 'k', v; end\n"
                          "return length(DW_window_get_data(w, 'k'))\n"),
              "4000");
    size_t after = mallinfo2().uordblks;
    EXPECT_LT(after, before + 8 * 1024 * 1024) << "grew by " << (after - before);
}

}  // namespace
