/*
 * wlinput - real input for a Wayland compositor that has no input devices
 * (headless sway): one virtual pointer (zwlr_virtual_pointer_v1) and one
 * virtual keyboard (zwp_virtual_keyboard_v1, US keymap handed over as a
 * memfd) that live as long as the program, so clients see a seat with a
 * pointer and a keyboard for the whole test.
 *
 *   wlinput SOCKET [WIDTH HEIGHT]
 *
 * connects to $WAYLAND_DISPLAY, makes both devices, listens on the Unix
 * socket SOCKET (the output is WIDTH x HEIGHT, default 1280 x 800) and
 * writes "ready" on standard output.  Each connection sends command lines
 * and shuts its writing side down; each line is carried out in turn, the
 * compositor has taken it (a round trip) before the next, and the answer is
 * "ok" or "error: why" per line (the first error ends the batch).  Commands:
 *
 *   move X Y              pointer to X Y on the output
 *   down N / up N         mouse button N (1 left, 2 middle, 3 right) down/up
 *   click N COUNT         COUNT clicks of button N, in one batch
 *   scroll DX DY          wheel steps (DY > 0 downwards, DX > 0 right)
 *   keydown K / keyup K   key K (an X keysym name: a, Return, Shift_L, F1)
 *   key COMBO             COMBO is keys joined by "+" (ctrl+shift+Tab): the
 *                         modifiers are held while the last key is pressed
 *   type TEXT             the rest of the line, character by character
 *
 * Modifier names in a combo: shift, ctrl, alt, super (or any keysym name).
 * Numbers and sizes from a command are bounded: the commands of one
 * connection are at most 64 KiB, coordinates are clamped to the output.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "virtual-keyboard-unstable-v1-client.h"
#include "wlr-virtual-pointer-unstable-v1-client.h"

enum { BTN_LEFT = 0x110, BTN_RIGHT = 0x111, BTN_MIDDLE = 0x112 };

static struct wl_display *display;
static struct wl_seat *seat;
static struct zwlr_virtual_pointer_manager_v1 *pointer_manager;
static struct zwp_virtual_keyboard_manager_v1 *keyboard_manager;
static struct zwlr_virtual_pointer_v1 *pointer;
static struct zwp_virtual_keyboard_v1 *keyboard;
static struct xkb_keymap *keymap;
static struct xkb_state *state;
static uint32_t out_w = 1280, out_h = 800;

static void global(void *data, struct wl_registry *reg, uint32_t name, const char *iface, uint32_t version)
{
    (void)data;
    if (strcmp(iface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(reg, name, &wl_seat_interface, 1);
    else if (strcmp(iface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        pointer_manager = wl_registry_bind(reg, name, &zwlr_virtual_pointer_manager_v1_interface,
                                           version < 2 ? version : 2);
    else if (strcmp(iface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        keyboard_manager = wl_registry_bind(reg, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
}

static void global_remove(void *data, struct wl_registry *reg, uint32_t name)
{
    (void)data; (void)reg; (void)name;
}

static const struct wl_registry_listener registry_listener = { global, global_remove };

static uint32_t now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

/* the keymap as a sealed-size memfd, handed to the virtual keyboard */
static int send_keymap(void)
{
    struct xkb_context *ctx = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_rule_names names = { "evdev", "pc105", "us", "", "" };
    if (!ctx) return -1;
    keymap = xkb_keymap_new_from_names(ctx, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) return -1;
    state = xkb_state_new(keymap);
    char *text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (!text || !state) return -1;
    size_t size = strlen(text) + 1;
    int fd = memfd_create("wlinput-keymap", MFD_CLOEXEC);
    if (fd < 0) return -1;
    size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, text + done, size - done);
        if (n <= 0) { close(fd); return -1; }
        done += (size_t)n;
    }
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, (uint32_t)size);
    close(fd);
    free(text);
    return 0;
}

/* the keycode and shift level that give the keysym on the first layout */
struct keyfind { xkb_keysym_t sym; xkb_keycode_t code; xkb_level_index_t level; };

static void find_key(struct xkb_keymap *km, xkb_keycode_t code, void *data)
{
    struct keyfind *f = data;
    if (f->code) return;
    xkb_level_index_t levels = xkb_keymap_num_levels_for_key(km, code, 0);
    for (xkb_level_index_t l = 0; l < levels && l < 2; l++) {
        const xkb_keysym_t *syms;
        int n = xkb_keymap_key_get_syms_by_level(km, code, 0, l, &syms);
        for (int i = 0; i < n; i++)
            if (syms[i] == f->sym) { f->code = code; f->level = l; return; }
    }
}

static int lookup(xkb_keysym_t sym, xkb_keycode_t *code, int *shifted)
{
    struct keyfind f = { sym, 0, 0 };
    xkb_keymap_key_for_each(keymap, find_key, &f);
    if (!f.code) return -1;
    *code = f.code;
    *shifted = f.level == 1;
    return 0;
}

static xkb_mod_mask_t sent_mods[4];

static void send_key(xkb_keycode_t code, int down)
{
    zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code - 8,
                                down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    xkb_state_update_key(state, code, down ? XKB_KEY_DOWN : XKB_KEY_UP);
    xkb_mod_mask_t m[4] = {
        xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED),
        xkb_state_serialize_mods(state, XKB_STATE_MODS_LATCHED),
        xkb_state_serialize_mods(state, XKB_STATE_MODS_LOCKED),
        xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE) };
    if (memcmp(m, sent_mods, sizeof m) != 0) {
        memcpy(sent_mods, m, sizeof m);
        zwp_virtual_keyboard_v1_modifiers(keyboard, m[0], m[1], m[2], m[3]);
    }
}

static xkb_keysym_t sym_of(const char *name)
{
    static const struct { const char *alias, *sym; } aliases[] = {
        { "shift", "Shift_L" }, { "ctrl", "Control_L" }, { "control", "Control_L" },
        { "alt", "Alt_L" }, { "super", "Super_L" }, { "Enter", "Return" }, { "Esc", "Escape" },
    };
    for (size_t i = 0; i < sizeof aliases / sizeof aliases[0]; i++)
        if (strcmp(name, aliases[i].alias) == 0) name = aliases[i].sym;
    xkb_keysym_t s = xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS);
    if (s == XKB_KEY_NoSymbol) s = xkb_keysym_from_name(name, XKB_KEYSYM_CASE_INSENSITIVE);
    return s;
}

static xkb_keycode_t shift_code(void)
{
    xkb_keycode_t c = 0;
    int sh;
    lookup(XKB_KEY_Shift_L, &c, &sh);
    return c;
}

/* presses (down 1), releases (0) or taps (-1) the keysym, shift added when
   its level needs it */
static int press_sym(xkb_keysym_t sym, int down)
{
    xkb_keycode_t code;
    int shifted;
    if (sym == XKB_KEY_NoSymbol || lookup(sym, &code, &shifted) != 0) return -1;
    int need_shift = shifted && !(sent_mods[0] & (1u << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT)));
    if (need_shift && down != 0) send_key(shift_code(), 1);
    if (down != 0) send_key(code, 1);
    if (down != 1) send_key(code, 0);
    if (need_shift && down != 0) send_key(shift_code(), 0);
    return 0;
}

static void pointer_button(int n, int down)
{
    uint32_t b = n == 3 ? BTN_RIGHT : n == 2 ? BTN_MIDDLE : BTN_LEFT;
    zwlr_virtual_pointer_v1_button(pointer, now_ms(), b,
                                   down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
}

static void wheel(uint32_t axis, int steps)
{
    if (!steps) return;
    zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
    zwlr_virtual_pointer_v1_axis_discrete(pointer, now_ms(), axis, wl_fixed_from_int(15 * steps), steps);
    zwlr_virtual_pointer_v1_frame(pointer);
}

static long bounded(const char *s, long lo, long hi)
{
    long v = strtol(s, NULL, 10);
    return v < lo ? lo : v > hi ? hi : v;
}

/* carries out one command line; NULL when done, else why not */
static const char *command(char *line)
{
    char *rest = NULL;
    char *verb = strtok_r(line, " \t", &rest);
    if (!verb) return "empty command";
    if (strcmp(verb, "type") == 0) {
        const unsigned char *p = (const unsigned char *)(rest ? rest : "");
        while (*p) {
            uint32_t cp = *p++;
            int extra = cp >= 0xf0 ? 3 : cp >= 0xe0 ? 2 : cp >= 0xc0 ? 1 : 0;
            if (extra) cp &= 0x3f >> extra;
            for (; extra && (*p & 0xc0) == 0x80; extra--) cp = (cp << 6) | (*p++ & 0x3f);
            xkb_keysym_t sym = cp == '\n' ? XKB_KEY_Return : cp == '\t' ? XKB_KEY_Tab : xkb_utf32_to_keysym(cp);
            if (press_sym(sym, -1) != 0) return "a character that the keymap has no key for";
            wl_display_roundtrip(display);
        }
        return NULL;
    }
    char *a[3] = { 0 };
    int n = 0;
    while (n < 3 && (a[n] = strtok_r(NULL, " \t", &rest))) n++;
    if (strcmp(verb, "move") == 0 && n == 2) {
        zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)bounded(a[0], 0, out_w - 1),
                                                (uint32_t)bounded(a[1], 0, out_h - 1), out_w, out_h);
        zwlr_virtual_pointer_v1_frame(pointer);
    } else if ((strcmp(verb, "down") == 0 || strcmp(verb, "up") == 0) && n == 1) {
        pointer_button((int)bounded(a[0], 1, 3), verb[0] == 'd');
    } else if (strcmp(verb, "click") == 0 && n >= 1) {
        long count = n == 2 ? bounded(a[1], 1, 10) : 1;
        for (long i = 0; i < count; i++) {
            pointer_button((int)bounded(a[0], 1, 3), 1);
            pointer_button((int)bounded(a[0], 1, 3), 0);
        }
    } else if (strcmp(verb, "scroll") == 0 && n == 2) {
        wheel(WL_POINTER_AXIS_HORIZONTAL_SCROLL, (int)bounded(a[0], -100, 100));
        wheel(WL_POINTER_AXIS_VERTICAL_SCROLL, (int)bounded(a[1], -100, 100));
    } else if ((strcmp(verb, "keydown") == 0 || strcmp(verb, "keyup") == 0) && n == 1) {
        if (press_sym(sym_of(a[0]), verb[3] == 'd') != 0) return "no such key";
    } else if (strcmp(verb, "key") == 0 && n == 1) {
        xkb_keysym_t held[8];
        int nheld = 0;
        char *save = NULL;
        for (char *k = strtok_r(a[0], "+", &save); k; k = strtok_r(NULL, "+", &save)) {
            if (nheld == 8) return "too many keys in one combination";
            held[nheld++] = sym_of(k);
            if (held[nheld - 1] == XKB_KEY_NoSymbol) return "no such key";
        }
        if (!nheld) return "no key";
        for (int i = 0; i < nheld - 1; i++) press_sym(held[i], 1);
        int rc = press_sym(held[nheld - 1], -1);
        for (int i = nheld - 2; i >= 0; i--) press_sym(held[i], 0);
        if (rc != 0) return "no such key";
    } else {
        return "unknown command or wrong number of arguments";
    }
    return NULL;
}

static void serve(int client)
{
    static char buf[1 << 16];
    size_t len = 0;
    ssize_t r;
    while (len < sizeof buf - 1 && (r = read(client, buf + len, sizeof buf - 1 - len)) > 0) len += (size_t)r;
    buf[len] = 0;
    if (len == sizeof buf - 1) { dprintf(client, "error: more than %zu bytes of commands\n", len); return; }
    char *save = NULL;
    for (char *line = strtok_r(buf, "\n", &save); line; line = strtok_r(NULL, "\n", &save)) {
        const char *why = command(line);
        if (wl_display_roundtrip(display) < 0) why = "the compositor closed the connection";
        dprintf(client, why ? "error: %s\n" : "ok\n", why);
        if (why) break;
    }
}

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 4) {
        fprintf(stderr, "usage: wlinput SOCKET [WIDTH HEIGHT]\n");
        return 2;
    }
    if (argc == 4) {
        out_w = (uint32_t)bounded(argv[2], 1, 16384);
        out_h = (uint32_t)bounded(argv[3], 1, 16384);
    }
    signal(SIGPIPE, SIG_IGN);
    display = wl_display_connect(NULL);
    if (!display) { fprintf(stderr, "wlinput: no Wayland display\n"); return 1; }
    struct wl_registry *reg = wl_display_get_registry(display);
    wl_registry_add_listener(reg, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!seat || !pointer_manager || !keyboard_manager) {
        fprintf(stderr, "wlinput: the compositor offers no seat or no virtual pointer or keyboard\n");
        return 1;
    }
    pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointer_manager, seat);
    keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboard_manager, seat);
    if (send_keymap() != 0) { fprintf(stderr, "wlinput: no keymap\n"); return 1; }
    if (wl_display_roundtrip(display) < 0) { fprintf(stderr, "wlinput: the compositor refused\n"); return 1; }

    struct sockaddr_un addr = { .sun_family = AF_UNIX };
    if (strlen(argv[1]) >= sizeof addr.sun_path) { fprintf(stderr, "wlinput: socket path too long\n"); return 2; }
    strcpy(addr.sun_path, argv[1]);
    int srv = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    unlink(argv[1]);
    if (srv < 0 || bind(srv, (struct sockaddr *)&addr, sizeof addr) != 0 || listen(srv, 8) != 0) {
        fprintf(stderr, "wlinput: cannot listen on %s: %s\n", argv[1], strerror(errno));
        return 1;
    }
    printf("ready\n");
    fflush(stdout);
    struct pollfd fds[2] = { { srv, POLLIN, 0 }, { wl_display_get_fd(display), POLLIN, 0 } };
    for (;;) {
        wl_display_flush(display);
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[1].revents & (POLLERR | POLLHUP)) break;
        if ((fds[1].revents & POLLIN) && wl_display_dispatch(display) < 0) break;
        if (fds[0].revents & POLLIN) {
            int c = accept4(srv, NULL, NULL, SOCK_CLOEXEC);
            if (c >= 0) { serve(c); close(c); }
        }
    }
    unlink(argv[1]);
    return 0;
}
