/*
 * events_test.cpp - event dispatch through the real embedded Regina.
 *
 * Each case runs an in-storage REXX program.  Besides the package it sees
 * two helpers: TEST_OBJECT() makes a plain toolkit button and returns its
 * handle, TEST_FIRE(handle, event, values...) raises one toolkit event on
 * it, exactly as a GTK handler of the toolkit would, and returns the
 * dispatcher's result.  Queued cases set HAVE_REXXCALLBACK to 0 first, the
 * way an interpreter without RexxCallBack would run.
 */
#include "rexxpkg/pkgframe.h"
#include "events/events.h"
#include "package/functable.h"
#include "tests/unit/instore.h"
#include "toolkit/gtk3/internal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <malloc.h>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Yields an empty string both for an index past argc and for an argument REXX left out (null
// strptr), so a caller that must tell absent from empty has to look at argc itself. The copy goes
// by strlength, not by a terminator.
std::string Arg(ULONG argc, PRXSTRING argv, ULONG i)
{
    if (i >= argc || !argv[i].strptr) return "";
    return std::string(argv[i].strptr, argv[i].strlength);
}

// Base 0 lets a program pass decimal or 0x numbers. An absent or non-numeric argument gives 0, so
// TestFire can read its values as numbers before it knows whether the event carries text.
long Num(ULONG argc, PRXSTRING argv, ULONG i) { return strtol(Arg(argc, argv, i).c_str(), nullptr, 0); }

// On entry strlength is taken as the room in the buffer the interpreter supplied, and on return it
// is the length of the result, so the size test has to come before strlength is overwritten.
void SetResult(PRXSTRING result, const std::string &s)
{
    // The replacement must come from RexxAllocateMemory, because the interpreter releases a result
    // buffer that is not its own. A text exactly as long as the room also moves to a new buffer,
    // which keeps one byte spare.
    if (s.size() >= result->strlength || !result->strptr)
        result->strptr = (char *)RexxAllocateMemory((ULONG)s.size() + 1);
    memcpy(result->strptr, s.data(), s.size());
    result->strlength = (ULONG)s.size();
}

// The button is registered with the toolkit but packed into no window, so no user or layout event
// reaches it and the cases see just what TEST_FIRE raises. The handle goes back to REXX as decimal
// text.
APIRET APIENTRY TestObject(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING result)
{
    HWND h = dwi::add(dwi::K_BUTTON, gtk_button_new_with_label("t"));
    SetResult(result, std::to_string(h));
    return 0;
}

/* The toolkit text handed to a dispatcher lives only for the call: the
   helper passes a heap copy and wipes it afterwards. */
APIRET APIENTRY TestFire(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    // A handle that get no longer knows ends in a nonzero return, which the interpreter turns into
    // a REXX syntax error instead of a result, so a case cannot mistake it for a dispatcher's
    // return code.
    dwi::Obj *o = dwi::get((HWND)Num(argc, argv, 0));
    if (!o) return 40;
    int type = (int)Num(argc, argv, 1);
    // The event values start at index 2. They are read both as numbers and as text, and each case
    // below picks the form its event needs; a text read as a number is simply 0 and goes unused.
    long a = Num(argc, argv, 2), b = Num(argc, argv, 3), d = Num(argc, argv, 4), e = Num(argc, argv, 5);
    std::string t2 = Arg(argc, argv, 2), t3 = Arg(argc, argv, 3), t4 = Arg(argc, argv, 4),
                t5 = Arg(argc, argv, 5);
    char *text = nullptr, *item = nullptr;
    int rc = 0;
    // The event number decides which fire function has the fitting argument list. Numbers without
    // a case of their own, such as 5, 7 and 12, carry no values and go through plain fire.
    switch (type) {
    case 0: rc = dwi::fire_2int(o, type, (int)a, (int)b); break;
    // The cast to char matters for values above 127: where char is signed, 196 becomes -60, which
    // the queued text later shows as FFFFFFC4.
    case 1: rc = dwi::fire_key(o, (char)a, (int)b, (int)d); break;
    case 2: case 3: case 4: rc = dwi::fire_3int(o, type, (int)a, (int)b, (int)d); break;
    case 6: {
        // The structure lives on this stack frame, so the dispatcher must take the four numbers
        // out of it before it returns.
        DWExpose ex = {(int)a, (int)b, (int)d, (int)e};
        rc = dwi::fire_expose(o, &ex);
        break;
    }
    case 8:
        text = strdup(t2.c_str());
        // With no value after the type the dispatcher gets a null pointer, not an empty string.
        // The second type 8 row in queued_rows takes this path and still expects an empty quoted
        // text.
        rc = dwi::fire_text(o, type, argc > 2 ? text : nullptr);
        break;
    case 9:
        text = strdup(t2.c_str());
        item = strdup(t5.c_str());
        // REXX order is text, x, y, item data: the two numbers sit between the strings, hence t2,
        // b, d and t5. Leaving out the last one hands over a null pointer.
        rc = dwi::fire_context(o, text, (int)b, (int)d, argc > 5 ? item : nullptr);
        break;
    case 11:
        text = strdup(t3.c_str());
        item = strdup(t4.c_str());
        // The item handle comes first, then title and data. An empty title is passed as null just
        // like an absent one, while the data is null only if the argument is absent.
        rc = dwi::fire_tree(o, (HTREEITEM)a, argc > 3 && !t3.empty() ? text : nullptr, argc > 4 ? item : nullptr);
        break;
    case 14: rc = dwi::fire_ulong(o, type, (unsigned long)a); break;
    case 10: case 13: case 15: rc = dwi::fire_int(o, type, (int)a); break;
    default: rc = dwi::fire(o, type); break;
    }
    // In queued mode the program reads the event with DW_main_iteration after this point, so a
    // dispatcher that kept the pointer instead of a copy would fail the text comparison.
    if (text) memset(text, 'X', strlen(text));
    if (item) memset(item, 'X', strlen(item));
    free(text);
    free(item);
    SetResult(result, std::to_string(rc));
    return 0;
}

/* The package context's current function name, as the helper sees it. */
APIRET APIENTRY TestCurrent(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING result)
{
    SetResult(result, GetDoVidoageContext()->current_function);
    return 0;
}

// The package context and the toolkit are shared by the cases of this suite, so an event left in
// the queue by one program can be read by the next. Cases that depend on an empty queue drain it
// first.
class Events : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterPackageFunctions();
        RexxRegisterFunctionExe("TEST_OBJECT", TestObject);
        RexxRegisterFunctionExe("TEST_FIRE", TestFire);
        RexxRegisterFunctionExe("TEST_CURRENT", TestCurrent);
    }

    /* Runs the program; its RETURN value comes back as text. */
    static std::string Run(const std::string &program, int direct)
    {
        // Selects the delivery mode before each run, so a case does not inherit the one set by its
        // predecessor. With 1 the procedure runs inside TEST_FIRE; with 0 the event waits as text
        // until DW_main_iteration fetches it.
        RxSetConstantNumber("HAVE_REXXCALLBACK", direct);
        return RunInStorage(program, "./events_test.rex");
    }
};

/* Program prologue: toolkit up, one object in h. */
const std::string start = "if DW_init() <> 0 then return 'no display'\n"
                          "h = TEST_OBJECT()\n";

// Extras are written as REXX literals: x y gets single quotes, the omitted one becomes '', and
// it's gets double quotes because it holds an apostrophe. The second iteration finds the queue
// empty and returns an empty string.
TEST_F(Events, QueuedClickReturnsProcedureWindowAndQuotedExtras)
{
    std::string out = Run(start +
                          "call DW_signal_connect h, 7, 'onclick', 'x y', , \"it's\"\n"
                          "call TEST_FIRE h, 7\n"
                          "first = DW_main_iteration()\n"
                          "second = DW_main_iteration()\n"
                          "return h'|'first'|'second'|'\n",
                          0);
    // The handle is not known beforehand, so the program returns it in front of the first bar and
    // the expected text is built from it. The two bars at the end enclose the empty second result.
    size_t bar = out.find('|');
    ASSERT_NE(bar, std::string::npos) << out;
    std::string h = out.substr(0, bar);
    EXPECT_EQ(out, h + "|onclick " + h + ",'x y','',\"it's\"||");

    /* an empty event number is 0, the configure event */
    out = Run(start + "call DW_signal_connect h, '', 'size'\ncall TEST_FIRE h, 0, 5, 6\n"
                      "return h DW_main_iteration()\n",
              0);
    h = out.substr(0, out.find(' '));
    EXPECT_EQ(out, h + " size " + h + ",5,6");
}

/* One row per event type: the values TEST_FIRE raises and the text that
   DW_main_iteration must hand back (H stands for the window). */
struct QueuedRow {
    // Event number, used both to connect and to fire, so each row tests one type in isolation.
    int type;
    const char *values;   /* REXX argument list after the type */
    const char *text;
};

// The key rows show the character as quoted hexadecimal: 65 gives 41, 0 gives 0, and 196 gives
// FFFFFFC4, which is -60 widened to 32 bits. Rows with fewer values than their event has check
// that null text comes out as an empty quoted string.
const QueuedRow queued_rows[] = {
    {0, "300, 200", "p H,300,200"},
    {1, "65, 65, 8", "p H,\"41\",65,8"},
    {1, "0, 35, 0", "p H,\"0\",35,0"},
    {1, "196, 0, 0", "p H,\"FFFFFFC4\",0,0"},
    {2, "10, 20, 1", "p H,10,20,1"},
    {3, "-5, 7, 3", "p H,-5,7,3"},
    {4, "1, 2, 4", "p H,1,2,4"},
    {5, "", "p H"},
    {6, "1, 2, 30, 40", "p H,1,2,30,40"},
    {7, "", "p H"},
    {8, "'row one'", "p H,\"row one\""},
    {8, "", "p H,\"\""},
    {9, "'cell', 5, 6, 'data'", "p H,\"cell\",5,6,\"data\""},
    {9, "'cell', 5, 6", "p H,\"cell\",5,6,\"\""},
    {10, "3", "p H,3"},
    {11, "77, 'title', 'data'", "p H,77,\"title\",\"data\""},
    {11, "77", "p H,77,\"\",\"\""},
    {12, "", "p H"},
    {13, "-42", "p H,-42"},
    {14, "12", "p H,12"},
    {15, "2", "p H,2"},
};

TEST_F(Events, QueuedTextOfEveryEventType)
{
    for (const QueuedRow &row : queued_rows) {
        // The comma is added only when values follow. At the end of a line it would be a REXX
        // continuation mark and join the call to the next clause.
        std::string fire = std::string("call TEST_FIRE h, ") + std::to_string(row.type) +
                           (row.values[0] ? ", " : "") + row.values + "\n";
        std::string out = Run(start + "call DW_signal_connect h, " + std::to_string(row.type) + ", 'p'\n" +
                                  fire + "return h'|'DW_main_iteration()\n",
                              0);
        size_t bar = out.find('|');
        ASSERT_NE(bar, std::string::npos) << out;
        std::string h = out.substr(0, bar), expect = row.text;
        // The first H is the window's place, since only the procedure name p comes before it; the
        // real handle replaces that single character.
        expect.replace(expect.find('H'), 1, h);
        EXPECT_EQ(out.substr(bar + 1), expect) << "type " << row.type << " values " << row.values;
    }
}

// Both selections are queued before the timer starts, so the first two iterations must return them
// in firing order. The later loop skips empty results and stops after two ticks, or after 200
// iterations if the timer stays silent.
TEST_F(Events, QueuedEventsComeBackInOrderAndTimerTicksKeepTheirArgument)
{
    std::string out = Run(start +
                          "call DW_signal_connect h, 10, 'sel', 'a'\n"
                          "call TEST_FIRE h, 10, 1\n"
                          "call TEST_FIRE h, 10, 2\n"
                          "t = DW_timer_connect(5, 'tick', 'one')\n"
                          "out = DW_main_iteration()'|'DW_main_iteration()\n"
                          "ticks = 0\n"
                          "do i = 1 to 200 while ticks < 2\n"
                          "  e = DW_main_iteration()\n"
                          "  if e <> '' then do; ticks = ticks + 1; out = out'|'e; end\n"
                          "end\n"
                          "call DW_timer_disconnect t\n"
                          "return out\n",
                          0);
    size_t sp = out.find(' ');
    ASSERT_NE(sp, std::string::npos) << out;
    // The text starts with "sel ", four characters, and the handle runs from there to the first
    // comma. Timer texts carry no window, just the procedure name and its argument.
    std::string h = out.substr(4, out.find(',') - 4);
    EXPECT_EQ(out, "sel " + h + ",1,'a'|sel " + h + ",2,'a'|tick,'one'|tick,'one'");
}

/* Disconnecting by event stops that event only; by window, all of them. */
TEST_F(Events, DisconnectedEventsAreNotDelivered)
{
    // The click connection is gone before either event fires, so the first text read must be b's.
    // The comparison gives 1, and the empty last iteration leaves only the dot, hence "1 .".
    std::string out = Run(start +
                          "do while DW_main_iteration() <> ''; end\n"   /* earlier cases' events */
                          "call DW_signal_connect h, 7, 'a'\n"
                          "call DW_signal_connect h, 12, 'b'\n"
                          "call DW_signal_disconnect h, 7\n"
                          "call TEST_FIRE h, 7\n"
                          "call TEST_FIRE h, 12\n"
                          "out = DW_main_iteration()\n"
                          "call DW_signal_disconnect_by_window h\n"
                          "call TEST_FIRE h, 12\n"
                          "return (out = 'b' h) DW_main_iteration()'.'\n",
                          0);
    EXPECT_EQ(out, "1 .");
}

// The timestamp is read before a click, after it, and again after three timer ticks. The click may
// move it forward; the ticks must leave it as it was.
TEST_F(Events, TimestampFollowsSignalEventsOnly)
{
    std::string out = Run(start +
                          "before = DW_callback_get_timestamp()\n"
                          "call DW_signal_connect h, 7, 'p'\n"
                          "call TEST_FIRE h, 7\n"
                          "call DW_main_iteration\n"
                          "after = DW_callback_get_timestamp()\n"
                          "t = DW_timer_connect(1, 'tick')\n"
                          "n = 0\n"
                          "do i = 1 to 300 while n < 3\n"
                          "  if DW_main_iteration() <> '' then n = n + 1\n"
                          "end\n"
                          "call DW_timer_disconnect t\n"
                          "return before after DW_callback_get_timestamp() n\n",
                          0);
    long now = (long)time(nullptr);
    long before = 0, after = 0, later = 0, ticks = 0;
    ASSERT_EQ(sscanf(out.c_str(), "%ld %ld %ld %ld", &before, &after, &later, &ticks), 4) << out;
    EXPECT_LE(before, after);
    // Ties the value to the clock in seconds: it must have been set by the click of this run, not
    // left over from long before.
    EXPECT_LE(now - after, 5);
    EXPECT_EQ(later, after);
    // Without this check the equality above would also hold if no tick had ever arrived.
    EXPECT_EQ(ticks, 3);
}

// The four codes are 1 for 'one', -1 for 65535 (the low 16 bits read as signed), 0 for the label
// that does not exist and 0 for the long name. The long procedure sees three arguments: window,
// value 9 and its extra x. Nothing is queued in this mode, so the last iteration is empty.
TEST_F(Events, DirectDeliveryReturnCodesAndLongNames)
{
    std::string longname(200, 'L');
    std::string out = Run(start +
                          "call DW_signal_connect h, 7, 'one'\n"
                          "call DW_signal_connect h, 12, 'big'\n"
                          "call DW_signal_connect h, 13, '" + longname + "', 'x'\n"
                          "call DW_signal_connect h, 15, 'nosuch'\n"
                          "r = TEST_FIRE(h, 7) TEST_FIRE(h, 12) TEST_FIRE(h, 15, 1) TEST_FIRE(h, 13, 9)\n"
                          "return r seen length(cur) left(cur, 40) DW_main_iteration()'.'\n"
                          "one: return 1\n"
                          "big: return 65535\n" +
                          longname + ": seen = arg() arg(2) arg(3); cur = TEST_CURRENT(); return 0\n",
                          1);
    // The prefix has 33 characters and the name 200, but the program reports a length of 99, so
    // the stored label is cut. Comparing the first 40 characters covers the prefix and seven
    // letters of the name.
    std::string label = "DW_VALUE_CHANGED_EVENT callback: " + longname;
    EXPECT_EQ(out, "1 -1 0 0 3 9 x 99 " + label.substr(0, 40) + " .");
}

// The loop starts at argument 2 to skip the window handle. Unlike queued text, a key without a
// character arrives as an empty argument, not as "0". The tree event still passes empty title and
// data, so the positions of later arguments do not shift.
TEST_F(Events, DirectDeliveryArgumentLists)
{
    std::string out = Run(start +
                          "out = ''\n"
                          "call DW_signal_connect h, 1, 'show', 'e'\n"
                          "call DW_signal_connect h, 11, 'show'\n"
                          "call DW_signal_connect h, 0, 'show'\n"
                          "call TEST_FIRE h, 1, 65, 65, 8\n"
                          "call TEST_FIRE h, 1, 0, 35, 0\n"
                          "call TEST_FIRE h, 11, 5\n"
                          "call TEST_FIRE h, 0, 640, 480\n"
                          "return out\n"
                          "show: do i = 2 to arg(); out = out'['arg(i)']'; end; out = out'/'; return 0\n",
                          1);
    EXPECT_EQ(out, "[\"41\"][65][8][e]/[][35][0][e]/[5][][]/[640][480]/");
}

// Event numbers end at 15, so 16 is refused, and so is a timer with an empty procedure name. Both
// surface as REXX error 40, which the syntax label turns into a return value.
TEST_F(Events, BadConnectionsFail)
{
    // Capturing spans both programs, so the comparison at the end also proves that nothing else
    // was written and that the messages came in this order.
    testing::internal::CaptureStderr();
    std::string out = Run("signal on syntax\n" + start +
                          "call DW_signal_connect h, 16, 'p'\n"
                          "return 'connected'\n"
                          "syntax: return 'error' rc\n",
                          1);
    EXPECT_EQ(out, "error 40");
    out = Run("signal on syntax\n" + start +
              "call DW_timer_connect 10, ''\n"
              "return 'connected'\n"
              "syntax: return 'error' rc\n",
              1);
    EXPECT_EQ(out, "error 40");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              ">>>> Calling DW_SIGNAL_CONNECT(*ERROR* Signal number invalid. Must be <= 15.) from thread 0\n"
              ">>>> Calling DW_TIMER_CONNECT(*ERROR* No Function Name (arg 2) supplied.) from thread 0\n");
}

/* Records that no holder keeps any more are released: a connection the
   toolkit refuses (stale handle, refused timer), and a timer once it is
   disconnected.  20,000 refused connections, or 10,000 timers, with
   2,000-byte names and extras would otherwise hold 80 MB, or 40 MB. */
TEST_F(Events, RecordsWithoutHoldersAreReleased)
{
    // The first loop destroys the object and then connects to its stale handle, and asks for a
    // timer with a negative interval, which must give 0. In the second loop the interval is long
    // enough that no timer fires before it is disconnected.
    const struct {
        const char *what;
        const char *loop;
    } cases[] = {
        {"refused connections",
         "call DW_window_destroy h\n"
         "do i = 1 to 10000\n"
         "  call DW_signal_connect h, 7, name, extra\n"
         "  if DW_timer_connect(-1, name, extra) <> 0 then return 'timer taken'\n"
         "end\n"},
        {"disconnected timers",
         "do i = 1 to 10000\n"
         "  t = DW_timer_connect(100000, name, extra)\n"
         "  if t = 0 then return 'no timer'\n"
         "  call DW_timer_disconnect t\n"
         "end\n"},
    };
    for (const auto &c : cases) {
        // Counts bytes in allocated blocks, so memory that was freed but stays with the process
        // does not look like growth.
        size_t before = mallinfo2().uordblks;
        std::string out = Run(start + "name = copies('p', 2000); extra = copies('x', 2000)\n" + c.loop +
                                  "return 'done'\n",
                              1);
        // A program that stopped early would allocate little and pass the memory check, so its
        // completion is checked first.
        EXPECT_EQ(out, "done") << c.what;
        size_t after = mallinfo2().uordblks;
        EXPECT_LT(after, before + 8 * 1024 * 1024) << c.what << ": grew by " << (after - before);
    }
}

/* A procedure result too long for the dispatcher's own buffer comes back
   in interpreter memory and is released: 5,000 results of 5,000 bytes. */
TEST_F(Events, LongProcedureResultsAreReleased)
{
    // The results add up to 25 MB, well over the 8 MB allowed. They are not numbers, and the
    // dispatcher answers such a result with 0, which is what the program returns.
    size_t before = mallinfo2().uordblks;
    std::string out = Run(start +
                          "call DW_signal_connect h, 7, 'long'\n"
                          "do i = 1 to 5000; r = TEST_FIRE(h, 7); end\n"
                          "return r\n"
                          "long: return copies('x', 5000)\n",
                          1);
    EXPECT_EQ(out, "0");
    size_t after = mallinfo2().uordblks;
    EXPECT_LT(after, before + 8 * 1024 * 1024) << "grew by " << (after - before);
}

/* The registry keeps records in order and unlinks any of them: head,
   middle, tail and the last one left. */
TEST_F(Events, WidgetRegistryFindsAndUnlinks)
{
    // Works on the registry directly, without a REXX program, using the same context the package
    // uses.
    DoVidoageContext *ctx = GetDoVidoageContext();
    const int kind = 2;   /* a kind of our own, so no type data is released */
    WidgetRecord *r[4];
    for (int i = 0; i < 4; ++i) {
        // AddWidget links the record at the tail with its kind; the handle is filled in by the
        // caller afterwards, and until then a search by handle cannot find it.
        r[i] = AddWidget(ctx, kind);
        ASSERT_NE(r[i], nullptr);
        r[i]->handle = 9000 + (HWND)i;
    }
    WidgetRecord *twin = AddWidget(ctx, kind);
    twin->handle = 9001;
    EXPECT_EQ(FindWidget(ctx, kind, 9001), r[1]);   /* the first match counts */
    EXPECT_EQ(FindWidget(ctx, kind + 1, 9001), nullptr);
    EXPECT_EQ(FindWidget(ctx, kind, 9999), nullptr);
    // Takes a record out of the middle. The search for 9001 must now run on past the gap to the
    // twin at the end.
    DeleteWidget(ctx, r[1]);
    EXPECT_EQ(FindWidget(ctx, kind, 9001), twin);
    DeleteWidget(ctx, twin);                        /* the tail */
    DeleteWidget(ctx, r[0]);                        /* the head */
    EXPECT_EQ(FindWidget(ctx, kind, 9000), nullptr);
    EXPECT_EQ(FindWidget(ctx, kind, 9003), r[3]);
    // This record lies on the stack and is not in the list, so DeleteWidget must neither unlink
    // nor free it. The two records still registered, 9002 and 9003, have to be found afterwards.
    WidgetRecord stranger{};                        /* never registered: left alone */
    stranger.type = kind;
    DeleteWidget(ctx, &stranger);
    EXPECT_EQ(FindWidget(ctx, kind, 9002), r[2]);
    EXPECT_EQ(FindWidget(ctx, kind, 9003), r[3]);
    DeleteWidget(ctx, r[3]);
    DeleteWidget(ctx, r[2]);
    // Head and tail must both be cleared with the last record. A tail left behind would make the
    // next AddWidget link to freed memory, which the fresh record below would show.
    EventState *es = GetEventState(ctx);
    EXPECT_EQ(es->widget_head, nullptr);
    EXPECT_EQ(es->widget_tail, nullptr);
    WidgetRecord *again = AddWidget(ctx, kind);   /* a fresh list after the last one went */
    again->handle = 9100;
    EXPECT_EQ(es->widget_head, again);
    EXPECT_EQ(FindWidget(ctx, kind, 9100), again);
    DeleteWidget(ctx, again);
}

// Covers three kinds of trace: a direct click, a direct timer tick, and the internal trace written
// when a queued delivery is prepared.
TEST_F(Events, DeliveriesAreTracedUnderTheirLabels)
{
    DoVidoageContext *ctx = GetDoVidoageContext();
    testing::internal::CaptureStderr();
    // The flags are set on the shared context itself, so they hold for the whole program that
    // follows.
    ctx->run_flags = RXRUN_CALLTRACE;
    std::string h = Run(start +
                        "call DW_signal_connect h, 7, 'p', 'extra'\n"
                        "call TEST_FIRE h, 7\n"
                        "call DW_timer_connect 1, 'tick'\n"
                        "do i = 1 to 100 until ticked = 1; call DW_main_iteration; end\n"
                        "return h\n"
                        "p: return 0\n"
                        "tick: ticked = 1; return 0\n",
                        1);
    ctx->run_flags = RXRUN_INTERNAL;
    Run(start + "call DW_signal_connect h, 7, 'p'\ncall TEST_FIRE h, 7\nreturn DW_main_iteration()\n", 0);
    // Cleared because the context outlives this case, and later programs would otherwise go on
    // tracing.
    ctx->run_flags = 0;
    std::string err = testing::internal::GetCapturedStderr();
    // Arguments are numbered from 1, the window first and the extra after it, each with its
    // length. The captured text holds other traced calls too, so the blocks are searched for
    // instead of compared whole.
    std::string click = "++\n++ Call DW_CLICKED_EVENT callback: p() from thread 0\n++   1: \"" + h +
                        "\" Length: " + std::to_string(h.size()) + "\n++   2: \"extra\" Length: 5\n";
    EXPECT_NE(err.find(click), std::string::npos) << err;
    EXPECT_NE(err.find("++\n++ Call Timer EVENT callback: tick()() from thread 0\n"), std::string::npos) << err;
    EXPECT_NE(err.find(">>>> Call addCallback(Starting...) from thread 0\n"), std::string::npos) << err;
}

}  // namespace

/* A signal connection's record goes once nothing refers to it: 100,000
   connections made and dropped again (by name, by window, with the window)
   with 300-byte names and extras would otherwise hold over 60 MB. */
TEST_F(Events, DroppedConnectionsKeepNoRecord)
{
    // A first small run makes the allocations that happen once, so they are part of the baseline
    // and not counted as growth.
    std::string warm = Run(start + "call DW_signal_connect h, 7, 'p', 'x'\ncall DW_signal_disconnect h, 7\nreturn 'ok'\n", 1);
    ASSERT_EQ(warm, "ok");
    size_t before = mallinfo2().uordblks;
    // Odd rounds drop the click connection by event, even rounds drop both connections through the
    // window. In even rounds the last disconnect therefore finds nothing left, which must be
    // harmless. The second loop never disconnects: destroying the window has to release the
    // record.
    std::string out = Run(start +
                          "name = copies('p', 300); extra = copies('x', 300)\n"
                          "do i = 1 to 50000\n"
                          "  call DW_signal_connect h, 7, name, extra\n"
                          "  call DW_signal_connect h, 12, name, extra\n"
                          "  if i // 2 then call DW_signal_disconnect h, 7\n"
                          "  else call DW_signal_disconnect_by_window h\n"
                          "  call DW_signal_disconnect h, 12\n"
                          "end\n"
                          "do i = 1 to 2000\n"
                          "  w = DW_window_new(0, 'w', 0)\n"
                          "  call DW_signal_connect w, 5, name, extra\n"
                          "  call DW_window_destroy w\n"
                          "end\n"
                          "return 'done'\n",
                          1);
    EXPECT_EQ(out, "done");
    size_t after = mallinfo2().uordblks;
    EXPECT_LT(after, before + 4 * 1024 * 1024) << "grew by " << (after - before);
}

/* A record stays while something still refers to it: a queued event whose
   connection went, and a delivery whose procedure disconnects itself and
   then still reads its extra argument; a connection dropped by a procedure
   of the same event is not delivered any more. */
TEST_F(Events, RecordsStayWhileReferredTo)
{
    // The queue is drained first so that the one iteration at the end returns this program's
    // event. The connection is dropped between firing and reading, yet the name and extra must
    // still be there.
    std::string out = Run(start +
                          "do while DW_main_iteration() <> ''; end\n"
                          "call DW_signal_connect h, 7, 'gone', 'extra'\n"
                          "call TEST_FIRE h, 7\n"
                          "call DW_signal_disconnect h, 7\n"
                          "return DW_main_iteration()\n",
                          0);
    EXPECT_NE(out.find("gone"), std::string::npos) << out;
    EXPECT_NE(out.find("'extra'"), std::string::npos) << out;
    // Both procedures belong to event 7, and the first disconnects that event while it is being
    // delivered. It then builds a 100-character string between two uses of x, so an argument whose
    // memory had been given up would likely be overwritten.
    out = Run(start +
              "seen = ''\n"
              "call DW_signal_connect h, 7, 'first', 'one'\n"
              "call DW_signal_connect h, 7, 'second', 'two'\n"
              "call TEST_FIRE h, 7\n"
              "return seen\n"
              "first: parse arg win, x\n"
              "  call DW_signal_disconnect win, 7\n"
              "  seen = seen x copies('z', 100) x\n"
              "  return 0\n"
              "second: seen = seen 'second'; return 0\n",
              1);
    // The leading blank comes from joining the empty seen with x. The word second is missing
    // because its connection was dropped before its turn.
    EXPECT_EQ(out, " one " + std::string(100, 'z') + " one");
}

/* Window rounds keep nothing: the handle records, connections and tree
   item data of a window go with it, while its old handles stay refused and
   no handle value comes twice. */
TEST_F(Events, WindowRoundsKeepNothing)
{
    // Handles of widgets and tree items are expected to come from one rising count: last holds the
    // final item of the previous round, and a button of the new round must be greater. Setting the
    // data of the last item again also checks that the replaced string is released.
    const std::string round = "  w = DW_window_new(0, 'w', 0)\n"
                              "  do j = 1 to 10\n"
                              "    b = DW_button_new('b', j); call DW_box_pack_start w, b, 0, 0, 1, 0, 0\n"
                              "    call DW_signal_connect b, 7, 'clicked', copies('x', 100)\n"
                              "  end\n"
                              "  t = DW_tree_new(1); call DW_box_pack_start w, t, 0, 0, 1, 1, 0\n"
                              "  do j = 1 to 10; item = DW_tree_insert(t, 'i', 0, 0, copies('d', 100)); end\n"
                              "  call DW_tree_item_set_data t, item, copies('e', 100)\n"
                              "  if b <= last then return 'handle' b 'came twice'\n"
                              "  last = item\n"
                              "  call DW_window_destroy w\n";
    // Twenty rounds settle one-time allocations before the baseline is taken. The program sets
    // last to 0 itself, because round compares against it before assigning it.
    std::string warm = Run(start + "last = 0\ndo i = 1 to 20\n" + round + "end\nreturn 'ok'\n", 1);
    ASSERT_EQ(warm, "ok");
    size_t before = mallinfo2().uordblks;
    std::string out = Run(start + "last = 0\ndo i = 1 to 2000\n" + round + "end\n"
                          "return DW_window_show(w) DW_tree_item_get_data(t, item)'.' DW_tree_insert(t, 'i')\n",
                          1);
    size_t after = mallinfo2().uordblks;
    EXPECT_EQ(out, "1 . 0");   /* DW_ERROR_GENERAL, no data, no insert */
    // Each round hands over about 2,100 bytes of extras and item data, some 4 MB over 2,000
    // rounds, so keeping just those strings would already exceed the 2 MB limit.
    EXPECT_LT(after, before + 2 * 1024 * 1024) << "grew by " << (after - before);
}
