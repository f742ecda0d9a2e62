/* Stock regina, functions added one by one with RxFuncAdd and DW_LoadFuncs
   never called: the first call starts the package with HAVE_REXXCALLBACK
   left at 0, so a real click is queued instead of calling the procedure,
   and DW_main_iteration hands it back as text, once. */
names = 'DW_init DW_window_new DW_box_pack_start DW_button_new',
        'DW_window_set_pos_size DW_window_show DW_signal_connect DW_main_iteration'
do i = 1 to words(names)
    if RxFuncAdd(word(names, i), 'vantel', word(names, i)) <> 0 then say 'not added:' word(names, i)
end
say 'before:' symbol('!VANTEL.!HAVE_REXXCALLBACK')
say 'init:' DW_init()
say 'callback:' !VANTEL.!HAVE_REXXCALLBACK 'red:' !VANTEL.!DW_CLR_RED
/* one button that fills a 200 x 100 window at the top left */
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'ev_queued', 0)
b = DW_button_new('Press', 1)
call DW_box_pack_start w, b, 200, 100, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 200, 100
call DW_window_show w
call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'onclick', 'one', "it's"
clicks = 0
call settle
'"$VINPUT" move-in ^ev_queued$ 100 50 click 1'
/* handle events until the click comes back as text (at most 5 seconds) */
event = ''
call time 'R'
do while event = '' & time('E') < 5
    event = DW_main_iteration()
end
parse var event proc ' ' handle ',' rest
say 'event:' proc (handle = b) rest
say 'then:' '['DW_main_iteration()']'
say 'procedure called:' clicks
say 'loadfuncs registered:' (RxFuncQuery('DW_LoadFuncs') = 0)
exit 0

onclick:
    clicks = clicks + 1
    return 0
/*== expect
runner: regina
include: events
stdout:
before: LIT
init: 0
callback: 0 red: 9
event: onclick 1 'one',"it's"
then: []
procedure called: 0
loadfuncs registered: 0
==*/
