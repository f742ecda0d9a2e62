/* The cost of package calls that do no toolkit work, against a bare
   external function (run under bench_minihost with mode BARE). */
parse arg mode n
if n = '' then n = 1000000
call time 'R'
do i = 1 to n
end
empty = time('E')
call time 'R'
if mode = 'BARE' then do i = 1 to n; x = BARE_RGB(255, 128, 64); end
else do i = 1 to n; x = DW_rgb(255, 128, 64); end
rgb = time('E')
call time 'R'
if mode = 'BARE' then do i = 1 to n; x = BARE_OR(5, 2, 8); end
else do i = 1 to n; x = DW_or(5, 2, 8); end
or = time('E')
say mode n empty rgb or
