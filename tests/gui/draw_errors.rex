/* Refused calls of the drawing functions: argument counts, numbers that do
   not convert (the converter's message, then the argument's position),
   polygon stems that cannot be read or differ in size, empty image data and
   an empty default font name (refused without a message of its own). */
call DW_init
rows = 'DW_render_new:1:1 DW_draw_point:4:4 DW_draw_line:6:6 DW_draw_rect:7:7 DW_draw_polygon:5:5',
    'DW_draw_text:5:5 DW_pixmap_new:4:4 DW_pixmap_new_from_file:2:2 DW_pixmap_new_from_data:2:2',
    'DW_pixmap_bitblt:10:10 DW_pixmap_set_transparent_color:2:2 DW_pixmap_destroy:1:1',
    'DW_pixmap_width:1:1 DW_pixmap_height:1:1 DW_color_foreground_set:1:1 DW_color_background_set:1:1',
    'DW_color_depth_get:0:0 DW_color_choose:1:1 DW_font_text_extents_get:3:3 DW_font_set_default:1:1',
    'DW_font_choose:0:1'
do i = 1 to words(rows)
    parse value word(rows, i) with name ':' min ':' max
    few = 'error 40'
    if min > 0 then few = try(name'('copies('1,', min - 1)')')
    many = 'error 40'
    if max > 0 then many = try(name'('copies('1,', max)'1)')
    if few \= 'error 40' | many \= 'error 40' then say 'count' name':' few many
end
say 'counts checked:' words(rows) 'no maximum of 0:' (DW_color_depth_get(1, 2) > 0)

w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Errors', 0)
r = DW_render_new(1)
call DW_box_pack_start w, r, 100, 100, 1, 1, 0
p = DW_pixmap_new(r, 10, 10, 0)
x.0 = 3; x.1 = 1; x.2 = 5; x.3 = 9
y.0 = 4; y.1 = 1; y.2 = 5; y.3 = 1; y.4 = 7
z.0 = 3; z.1 = 1; z.3 = 2
n.0 = 'two'
call tryeach 'DW_render_new(''x'')|DW_draw_point(r, p, ''1.5'', 2)|DW_draw_line(r, 0, 1, 2, 3, ''4-'')',
    || '|DW_draw_rect(r, 0, ''+'', 1, 2, 3, 4x)|DW_draw_text(r, -1, 1, 1, ''x'')',
    || '|DW_pixmap_new(r, -10, 10, 0)|DW_pixmap_new(r, 10, 10, '' 8.5'')',
    || '|DW_pixmap_bitblt(r, 0, 0, 0, 5, 5, r, 0, 0, ''y'')|DW_pixmap_set_transparent_color(p, ''red'')',
    || '|DW_pixmap_width(''-1'')|DW_color_foreground_set(''1e-3'')|DW_color_choose(''#fff'')',
    || '|DW_font_text_extents_get(''r'', 0, ''x'')'
call tryeach 'DW_draw_polygon(r, 0, 1, ''x.'', ''y.'')|DW_draw_polygon(r, 0, 1, ''x'', ''x.'')',
    || '|DW_draw_polygon(r, 0, 1, ''x.'', ''z.'')|DW_draw_polygon(r, 0, 1, ''n.'', ''x.'')',
    || '|DW_draw_polygon(r, 0, 1, ''x.'', '''')|DW_draw_polygon(r, 0, ''f'', ''x.'', ''x.'')',
    || '|DW_draw_polygon(r, 0, 1, ''x.'', ''x.'')'
call tryeach 'DW_pixmap_new_from_data(r, '''')|DW_pixmap_new_from_data(r, )|DW_pixmap_new_from_data(''x'', '''')',
    || '|DW_font_set_default('''')|DW_font_set_default()|DW_font_set_default(''9.Sans'')'
exit 0
/*== expect
include: try
stdout:
counts checked: 21 no maximum of 0: 1
DW_render_new('x') -> error 40
DW_draw_point(r, p, '1.5', 2) -> error 40
DW_draw_line(r, 0, 1, 2, 3, '4-') -> error 40
DW_draw_rect(r, 0, '+', 1, 2, 3, 4x) -> error 40
DW_draw_text(r, -1, 1, 1, 'x') -> error 40
DW_pixmap_new(r, -10, 10, 0) -> error 40
DW_pixmap_new(r, 10, 10, ' 8.5') -> error 40
DW_pixmap_bitblt(r, 0, 0, 0, 5, 5, r, 0, 0, 'y') -> error 40
DW_pixmap_set_transparent_color(p, 'red') -> error 40
DW_pixmap_width('-1') -> error 40
DW_color_foreground_set('1e-3') -> error 40
DW_color_choose('#fff') -> error 40
DW_font_text_extents_get('r', 0, 'x') -> error 40
DW_draw_polygon(r, 0, 1, 'x.', 'y.') -> error 40
DW_draw_polygon(r, 0, 1, 'x', 'x.') -> error 40
DW_draw_polygon(r, 0, 1, 'x.', 'z.') -> error 40
DW_draw_polygon(r, 0, 1, 'n.', 'x.') -> error 40
DW_draw_polygon(r, 0, 1, 'x.', '') -> error 40
DW_draw_polygon(r, 0, 'f', 'x.', 'x.') -> error 40
DW_draw_polygon(r, 0, 1, 'x.', 'x.') -> ""
DW_pixmap_new_from_data(r, '') -> error 40
DW_pixmap_new_from_data(r, ) -> error 40
DW_pixmap_new_from_data('x', '') -> error 40
DW_font_set_default('') -> error 40
DW_font_set_default() -> error 40
DW_font_set_default('9.Sans') -> ""
stderr:
>>>> Calling DW_RENDER_NEW(*ERROR* Not enough parameters in call to "DW_RENDER_NEW". Minimum 1
) from thread 0
>>>> Calling DW_RENDER_NEW(*ERROR* Too many parameters in call to "DW_RENDER_NEW". Maximum 1
) from thread 0
>>>> Calling DW_DRAW_POINT(*ERROR* Not enough parameters in call to "DW_DRAW_POINT". Minimum 4
) from thread 0
>>>> Calling DW_DRAW_POINT(*ERROR* Too many parameters in call to "DW_DRAW_POINT". Maximum 4
) from thread 0
>>>> Calling DW_DRAW_LINE(*ERROR* Not enough parameters in call to "DW_DRAW_LINE". Minimum 6
) from thread 0
>>>> Calling DW_DRAW_LINE(*ERROR* Too many parameters in call to "DW_DRAW_LINE". Maximum 6
) from thread 0
>>>> Calling DW_DRAW_RECT(*ERROR* Not enough parameters in call to "DW_DRAW_RECT". Minimum 7
) from thread 0
>>>> Calling DW_DRAW_RECT(*ERROR* Too many parameters in call to "DW_DRAW_RECT". Maximum 7
) from thread 0
>>>> Calling DW_DRAW_POLYGON(*ERROR* Not enough parameters in call to "DW_DRAW_POLYGON". Minimum 5
) from thread 0
>>>> Calling DW_DRAW_POLYGON(*ERROR* Too many parameters in call to "DW_DRAW_POLYGON". Maximum 5
) from thread 0
>>>> Calling DW_DRAW_TEXT(*ERROR* Not enough parameters in call to "DW_DRAW_TEXT". Minimum 5
) from thread 0
>>>> Calling DW_DRAW_TEXT(*ERROR* Too many parameters in call to "DW_DRAW_TEXT". Maximum 5
) from thread 0
>>>> Calling DW_PIXMAP_NEW(*ERROR* Not enough parameters in call to "DW_PIXMAP_NEW". Minimum 4
) from thread 0
>>>> Calling DW_PIXMAP_NEW(*ERROR* Too many parameters in call to "DW_PIXMAP_NEW". Maximum 4
) from thread 0
>>>> Calling DW_PIXMAP_NEW_FROM_FILE(*ERROR* Not enough parameters in call to "DW_PIXMAP_NEW_FROM_FILE". Minimum 2
) from thread 0
>>>> Calling DW_PIXMAP_NEW_FROM_FILE(*ERROR* Too many parameters in call to "DW_PIXMAP_NEW_FROM_FILE". Maximum 2
) from thread 0
>>>> Calling DW_PIXMAP_NEW_FROM_DATA(*ERROR* Not enough parameters in call to "DW_PIXMAP_NEW_FROM_DATA". Minimum 2
) from thread 0
>>>> Calling DW_PIXMAP_NEW_FROM_DATA(*ERROR* Too many parameters in call to "DW_PIXMAP_NEW_FROM_DATA". Maximum 2
) from thread 0
>>>> Calling DW_PIXMAP_BITBLT(*ERROR* Not enough parameters in call to "DW_PIXMAP_BITBLT". Minimum 10
) from thread 0
>>>> Calling DW_PIXMAP_BITBLT(*ERROR* Too many parameters in call to "DW_PIXMAP_BITBLT". Maximum 10
) from thread 0
>>>> Calling DW_PIXMAP_SET_TRANSPARENT_COLOR(*ERROR* Not enough parameters in call to "DW_PIXMAP_SET_TRANSPARENT_COLOR". Minimum 2
) from thread 0
>>>> Calling DW_PIXMAP_SET_TRANSPARENT_COLOR(*ERROR* Too many parameters in call to "DW_PIXMAP_SET_TRANSPARENT_COLOR". Maximum 2
) from thread 0
>>>> Calling DW_PIXMAP_DESTROY(*ERROR* Not enough parameters in call to "DW_PIXMAP_DESTROY". Minimum 1
) from thread 0
>>>> Calling DW_PIXMAP_DESTROY(*ERROR* Too many parameters in call to "DW_PIXMAP_DESTROY". Maximum 1
) from thread 0
>>>> Calling DW_PIXMAP_WIDTH(*ERROR* Not enough parameters in call to "DW_PIXMAP_WIDTH". Minimum 1
) from thread 0
>>>> Calling DW_PIXMAP_WIDTH(*ERROR* Too many parameters in call to "DW_PIXMAP_WIDTH". Maximum 1
) from thread 0
>>>> Calling DW_PIXMAP_HEIGHT(*ERROR* Not enough parameters in call to "DW_PIXMAP_HEIGHT". Minimum 1
) from thread 0
>>>> Calling DW_PIXMAP_HEIGHT(*ERROR* Too many parameters in call to "DW_PIXMAP_HEIGHT". Maximum 1
) from thread 0
>>>> Calling DW_COLOR_FOREGROUND_SET(*ERROR* Not enough parameters in call to "DW_COLOR_FOREGROUND_SET". Minimum 1
) from thread 0
>>>> Calling DW_COLOR_FOREGROUND_SET(*ERROR* Too many parameters in call to "DW_COLOR_FOREGROUND_SET". Maximum 1
) from thread 0
>>>> Calling DW_COLOR_BACKGROUND_SET(*ERROR* Not enough parameters in call to "DW_COLOR_BACKGROUND_SET". Minimum 1
) from thread 0
>>>> Calling DW_COLOR_BACKGROUND_SET(*ERROR* Too many parameters in call to "DW_COLOR_BACKGROUND_SET". Maximum 1
) from thread 0
>>>> Calling DW_COLOR_CHOOSE(*ERROR* Not enough parameters in call to "DW_COLOR_CHOOSE". Minimum 1
) from thread 0
>>>> Calling DW_COLOR_CHOOSE(*ERROR* Too many parameters in call to "DW_COLOR_CHOOSE". Maximum 1
) from thread 0
>>>> Calling DW_FONT_TEXT_EXTENTS_GET(*ERROR* Not enough parameters in call to "DW_FONT_TEXT_EXTENTS_GET". Minimum 3
) from thread 0
>>>> Calling DW_FONT_TEXT_EXTENTS_GET(*ERROR* Too many parameters in call to "DW_FONT_TEXT_EXTENTS_GET". Maximum 3
) from thread 0
>>>> Calling DW_FONT_SET_DEFAULT(*ERROR* Not enough parameters in call to "DW_FONT_SET_DEFAULT". Minimum 1
) from thread 0
>>>> Calling DW_FONT_SET_DEFAULT(*ERROR* Too many parameters in call to "DW_FONT_SET_DEFAULT". Maximum 1
) from thread 0
>>>> Calling DW_FONT_CHOOSE(*ERROR* Too many parameters in call to "DW_FONT_CHOOSE". Maximum 1
) from thread 0
>>>> Calling DW_RENDER_NEW(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_RENDER_NEW".
) from thread 0
>>>> Calling DW_RENDER_NEW(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_DRAW_POINT(*ERROR* Invalid "int" value of "1.5" in call to "DW_DRAW_POINT".
) from thread 0
>>>> Calling DW_DRAW_POINT(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_DRAW_LINE(*ERROR* Invalid "int" value of "4-" in call to "DW_DRAW_LINE".
) from thread 0
>>>> Calling DW_DRAW_LINE(*ERROR* Invalid number for argument 6.) from thread 0
>>>> Calling DW_DRAW_RECT(*ERROR* Invalid "int" value of "4X" in call to "DW_DRAW_RECT".
) from thread 0
>>>> Calling DW_DRAW_RECT(*ERROR* Invalid number for argument 7.) from thread 0
>>>> Calling DW_DRAW_TEXT(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_DRAW_TEXT".
) from thread 0
>>>> Calling DW_DRAW_TEXT(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_PIXMAP_NEW(*ERROR* Invalid "unsigned long" value of "-10" in call to "DW_PIXMAP_NEW".
) from thread 0
>>>> Calling DW_PIXMAP_NEW(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_PIXMAP_NEW(*ERROR* Invalid "int" value of " 8.5" in call to "DW_PIXMAP_NEW".
) from thread 0
>>>> Calling DW_PIXMAP_NEW(*ERROR* Invalid number for argument 4.) from thread 0
>>>> Calling DW_PIXMAP_BITBLT(*ERROR* Invalid "int" value of "y" in call to "DW_PIXMAP_BITBLT".
) from thread 0
>>>> Calling DW_PIXMAP_BITBLT(*ERROR* Invalid number for argument 10.) from thread 0
>>>> Calling DW_PIXMAP_SET_TRANSPARENT_COLOR(*ERROR* Invalid "unsigned long" value of "red" in call to "DW_PIXMAP_SET_TRANSPARENT_COLOR".
) from thread 0
>>>> Calling DW_PIXMAP_SET_TRANSPARENT_COLOR(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_PIXMAP_WIDTH(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_PIXMAP_WIDTH".
) from thread 0
>>>> Calling DW_PIXMAP_WIDTH(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_COLOR_FOREGROUND_SET(*ERROR* Invalid "unsigned long" value of "1e-3" in call to "DW_COLOR_FOREGROUND_SET".
) from thread 0
>>>> Calling DW_COLOR_FOREGROUND_SET(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_COLOR_CHOOSE(*ERROR* Invalid "unsigned long" value of "#fff" in call to "DW_COLOR_CHOOSE".
) from thread 0
>>>> Calling DW_COLOR_CHOOSE(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_FONT_TEXT_EXTENTS_GET(*ERROR* Invalid "unsigned long" value of "r" in call to "DW_FONT_TEXT_EXTENTS_GET".
) from thread 0
>>>> Calling DW_FONT_TEXT_EXTENTS_GET(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_DRAW_POLYGON(*ERROR* X and Y stems not same size.) from thread 0
>>>> Calling DW_DRAW_POLYGON(*ERROR* Unable to convert X stem: "x".) from thread 0
>>>> Calling DW_DRAW_POLYGON(*ERROR* Unable to convert Y stem: "z.".) from thread 0
>>>> Calling DW_DRAW_POLYGON(*ERROR* Invalid "int" value of "two" in call to "DW_DRAW_POLYGON".
) from thread 0
>>>> Calling DW_DRAW_POLYGON(*ERROR* Unable to convert X stem: "n.".) from thread 0
>>>> Calling DW_DRAW_POLYGON(*ERROR* Unable to convert Y stem: "".) from thread 0
>>>> Calling DW_DRAW_POLYGON(*ERROR* Invalid "int" value of "f" in call to "DW_DRAW_POLYGON".
) from thread 0
>>>> Calling DW_DRAW_POLYGON(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_PIXMAP_NEW_FROM_DATA(*ERROR* Supplied image data is empty.) from thread 0
>>>> Calling DW_PIXMAP_NEW_FROM_DATA(*ERROR* Not enough parameters in call to "DW_PIXMAP_NEW_FROM_DATA". Minimum 2
) from thread 0
>>>> Calling DW_PIXMAP_NEW_FROM_DATA(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_PIXMAP_NEW_FROM_DATA".
) from thread 0
>>>> Calling DW_PIXMAP_NEW_FROM_DATA(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_FONT_SET_DEFAULT(*ERROR* Not enough parameters in call to "DW_FONT_SET_DEFAULT". Minimum 1
) from thread 0
==*/
