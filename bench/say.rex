/* The plain start-up figure: a program that shows no window, under vantel
   and under stock regina. */
say 'hello'
