/* Refused selector calls and their reports: stems of different sizes, a
   handle that is no selector (also after DW_window_destroy), stem names that
   are empty, too long or lack the period, counts that cannot be read, sizes
   that are no numbers; then one traced set-up (DEBUG 4) showing the clear
   and populate steps. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'sel_errors', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
sel = DW_listbox_selector_new('', '', 100, 100)
call DW_box_pack_start w, sel, 0, 0, 1, 1, 0
v.0 = 3; v.1 = 'A'; v.2 = 'B'; v.3 = 'C'
s.0 = 4; s.1 = 1;   s.2 = 0;   s.3 = 1; s.4 = 0
long = copies('L', 99)'.'
calls = 'DW_listbox_selector_setup(sel, "v.", "s.")',
      '|DW_listbox_selector_setup(w, "v.", "v.")',
      '|DW_listbox_selector_setup(sel, "", "s.")',
      '|DW_listbox_selector_setup(sel, "v.", "s")',
      '|DW_listbox_selector_setup(sel, long, "s.")',
      '|DW_listbox_selector_setup(sel, "nope.", "s.")',
      '|DW_listbox_selector_setup(sel, "v.")',
      '|DW_listbox_selector_setup("x", "v.", "v.")',
      '|DW_listbox_selector_clear(w)',
      '|DW_listbox_selector_new("a", "b", "wide", 10)',
      '|DW_listbox_selector_new("a", "b", 10)',
      '|DW_window_disable("y")',
      '|DW_window_enable()'
call tryeach calls
/* plain windows pass straight to the toolkit */
say 'plain window:' try('DW_window_disable(w)') try('DW_window_enable(w)') try('DW_window_disable(0)')
one.0 = 1; one.1 = 'only'
on.0 = 1; on.1 = 7
call DW_Variable 'DEBUG', 4
call DW_listbox_selector_setup sel, 'one.', 'on.'
call DW_Variable 'DEBUG', 0
say 'destroy:' DW_window_destroy(sel)
say 'after destroy:' try('DW_listbox_selector_setup(sel, "v.", "v.")') try('DW_window_disable(sel)')
exit 0
/*== expect
include: try
stdout:
DW_listbox_selector_setup(sel, "v.", "s.") -> error 40
DW_listbox_selector_setup(w, "v.", "v.") -> error 40
DW_listbox_selector_setup(sel, "", "s.") -> error 40
DW_listbox_selector_setup(sel, "v.", "s") -> error 40
DW_listbox_selector_setup(sel, long, "s.") -> error 40
DW_listbox_selector_setup(sel, "nope.", "s.") -> error 40
DW_listbox_selector_setup(sel, "v.") -> error 40
DW_listbox_selector_setup("x", "v.", "v.") -> error 40
DW_listbox_selector_clear(w) -> error 40
DW_listbox_selector_new("a", "b", "wide", 10) -> error 40
DW_listbox_selector_new("a", "b", 10) -> error 40
DW_window_disable("y") -> error 40
DW_window_enable() -> error 40
plain window: "" "" ""
destroy: 0
after destroy: error 40 ""
stderr:
>>>> Calling DW_LISTBOX_SELECTOR_SETUP(*ERROR* Size of Value stem: 3 is not the same as Indicator stem: 4.) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_SETUP(*ERROR* Window handle passed is not a Listbox Selector.) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_SETUP(*ERROR* Invalid Stem Name for argument 2.) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_SETUP(*ERROR* Argument 3 is not a Stem Name (no trailing period).) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_SETUP(*ERROR* Invalid Stem Name for argument 2.) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_SETUP(*ERROR* Invalid number for nope.0.) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_SETUP(*ERROR* Not enough parameters in call to "DW_LISTBOX_SELECTOR_SETUP". Minimum 3
) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_SETUP(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_LISTBOX_SELECTOR_SETUP".
) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_SETUP(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_CLEAR(*ERROR* Window handle passed is not a Listbox Selector.) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_NEW(*ERROR* Invalid "int" value of "wide" in call to "DW_LISTBOX_SELECTOR_NEW".
) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_NEW(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_NEW(*ERROR* Not enough parameters in call to "DW_LISTBOX_SELECTOR_NEW". Minimum 4
) from thread 0
>>>> Calling DW_WINDOW_DISABLE(*ERROR* Invalid "unsigned long" value of "y" in call to "DW_WINDOW_DISABLE".
) from thread 0
>>>> Calling DW_WINDOW_DISABLE(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_WINDOW_ENABLE(*ERROR* Not enough parameters in call to "DW_WINDOW_ENABLE". Minimum 1
) from thread 0
~>>>> Call RxReturnNumber\([0-9a-f]+,0\) from thread 0
~>>>> Call GetRexxVariableNumber\(one\.,[0-9a-f]+,0\) from thread 0
~>>>> Call GetRexxVariableNumber\(on\.,[0-9a-f]+,0\) from thread 0
>>>> Call findWidget(Starting...) from thread 0
>>>> Call VantelListboxSelectorClear(Value Stem: , SetStemName: ) from thread 0
~>>>> Call GetRexxVariable\(one\.,[0-9a-f]+,1\) from thread 0
~>>>> Call GetRexxVariableNumber\(on\.,[0-9a-f]+,1\) from thread 0
>>>> Call VantelListboxSelectorPopulate(Variable: <one.1> Value: <only> Set: 7) from thread 0
~>>>> Call RxReturnStringAndFree\([0-9a-f]+,"" Length: 0 Free: 0\) from thread 0
~>>>> Call RxReturnDataAndFree\([0-9a-f]+,"" Length: 0 Free: 0\) from thread 0
>>>> Call RxSetRunFlags(0) from thread 0
>>>> Calling DW_LISTBOX_SELECTOR_SETUP(*ERROR* Window handle passed is not a Listbox Selector.) from thread 0
==*/
