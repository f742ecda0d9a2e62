/*
 * getopt.h - single-letter command-line options ("dv" may share one word,
 * "f:" takes a value in the same word or the next one).
 */
#ifndef VANTEL_GETOPT_H
#define VANTEL_GETOPT_H

/* State kept across calls. */
extern const char *opt_value;   /* the value of the option just returned; null otherwise */
extern int opt_index;           /* index of the next command-line word; starts at 1 */
extern int opt_report;          /* nonzero: illegal options are reported on stderr */

/* The next option letter; '?' for an illegal letter or a missing value
   (reported), -1 at the end of the options. */
int NextOption(int argc, char *const argv[], const char *options);

/* Back to the state before the first call (for a new command line). */
void ResetOptions(void);

#endif
