/* The cost of package calls that do no toolkit work, against bare external
   functions that convert and format the same way (run under bench_minihost
   with mode BARE).  WHICH picks one loop (for instruction counts):
     calls.rex DW|BARE N [empty|rgb|or]      prints "mode n empty rgb or" */
parse arg mode n which .
if n = '' then n = 1000000
empty = 0; rgb = 0; or = 0
if which = '' | which = 'empty' then do
    call time 'R'
    do i = 1 to n
    end
    empty = time('E')
end
if which = '' | which = 'rgb' then do
    call time 'R'
    if mode = 'BARE' then do i = 1 to n; x = BARE_RGB(255, 128, 64); end
    else do i = 1 to n; x = DW_rgb(255, 128, 64); end
    rgb = time('E')
end
if which = '' | which = 'or' then do
    call time 'R'
    if mode = 'BARE' then do i = 1 to n; x = BARE_OR(5, 2, 8); end
    else do i = 1 to n; x = DW_or(5, 2, 8); end
    or = time('E')
end
say mode n empty rgb or
