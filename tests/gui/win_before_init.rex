/* Before DW_init every window and box function gives its failure value and
   changes nothing.  Also run by stock regina, which loads the package. */
if RxFuncQuery('DW_LoadFuncs') then do
    call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
    call DW_LoadFuncs
end
say 'window:' DW_window_new(!VANTEL.!DW_DESKTOP, 'Early', 0) DW_mdi_new(1)
say 'results:' DW_window_show(1) DW_window_hide(1) DW_window_destroy(1) DW_window_set_font(1, '10.Sans'),
              DW_window_set_color(1, 0, 0) DW_window_set_border(1, 1)
say 'geometry:' DW_window_get_pos_size(1) '/' DW_window_get_preferred_size(1)
say 'texts:' '"'DW_window_get_text(1) || DW_window_get_font(1) || DW_window_get_data(1, 'x')'"'
say 'void:' '"'DW_window_set_text(1, 'x') || DW_window_set_data(1, 'x', 'y') || DW_window_set_pos(1, 1, 1),
            || DW_window_release() || DW_window_set_tooltip(1, 'tip')'"'
say 'boxes:' DW_box_new(0) DW_groupbox_new(1, 'g', 3) DW_scrollbox_new(0) DW_splitbar_new(0, 2, 3, 0),
             DW_splitbar_get(2) '"'DW_box_pack_start(2, 3, 1, 1, 0, 0, 0) || DW_box_unpack(3)'"'
/* and once the toolkit is up, the same calls work */
say 'init:' DW_init()
say 'after:' (DW_window_new(!VANTEL.!DW_DESKTOP, 'Late', 0) > 1) (DW_box_new(0) > 1)
exit 0
/*== expect
runner: both
stdout:
window: 0 0
results: 1 1 1 1 1 1
geometry: 0 0 0 0 / 0 0
texts: ""
void: ""
boxes: 0 0 0 0 0.000000 ""
init: 0
after: 1 1
==*/
