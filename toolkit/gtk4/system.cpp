/*
 * system.cpp - the clipboard on GTK 4 (its calls: generic/services.cpp).
 * GTK 4's clipboard is asynchronous only: the text offered is a content
 * provider over its exact bytes, and a read is answered in the toolkit's
 * loop, which the generic half keeps turning while it waits (so a program
 * that owns the clipboard itself serves its own read).
 */
#include "internal.h"

#include <cstring>

using namespace dwi;

namespace {

GdkClipboard *clipboard() { return gdk_display_get_clipboard(gdk_display_get_default()); }

/* The whole stream of a read, then the answer. */
void on_spliced(GObject *out, GAsyncResult *res, gpointer p)
{
    ClipRequest *r = static_cast<ClipRequest *>(p);
    gssize n = g_output_stream_splice_finish(G_OUTPUT_STREAM(out), res, nullptr);
    GMemoryOutputStream *mem = G_MEMORY_OUTPUT_STREAM(out);
    clip_answer(r, n >= 0 ? static_cast<const char *>(g_memory_output_stream_get_data(mem)) : nullptr,
                n >= 0 ? g_memory_output_stream_get_data_size(mem) : 0);
    g_object_unref(out);
}

void on_read(GObject *cb, GAsyncResult *res, gpointer p)
{
    GInputStream *in = gdk_clipboard_read_finish(GDK_CLIPBOARD(cb), res, nullptr, nullptr);
    if (!in) {
        clip_answer(static_cast<ClipRequest *>(p), nullptr, 0);
        return;
    }
    GOutputStream *out = g_memory_output_stream_new_resizable();
    g_output_stream_splice_async(out, in, GOutputStreamSpliceFlags(G_OUTPUT_STREAM_SPLICE_CLOSE_SOURCE |
                                                                   G_OUTPUT_STREAM_SPLICE_CLOSE_TARGET),
                                 G_PRIORITY_DEFAULT, nullptr, on_spliced, p);
    g_object_unref(in);
}

void on_text(GObject *cb, GAsyncResult *res, gpointer p)
{
    char *t = gdk_clipboard_read_text_finish(GDK_CLIPBOARD(cb), res, nullptr);
    clip_answer(static_cast<ClipRequest *>(p), t, t ? strlen(t) : 0);
    g_free(t);
}

}  // namespace

void dwi::backend_clipboard_offer()
{
    const std::string &text = clipboard_offered();
    GBytes *bytes = g_bytes_new(text.data(), text.size());
    GdkContentProvider *forms[] = {
        gdk_content_provider_new_for_bytes("text/plain;charset=utf-8", bytes),
        gdk_content_provider_new_for_bytes("UTF8_STRING", bytes),
    };
    GdkContentProvider *all = gdk_content_provider_new_union(forms, G_N_ELEMENTS(forms));
    gdk_clipboard_set_content(clipboard(), all);
    g_object_unref(all);
    g_bytes_unref(bytes);
    /* the claim reaches the display now, not at the next turn of the loop */
    gdk_display_flush(gdk_display_get_default());
}

bool dwi::backend_clipboard_request(ClipRequest *r, int attempt)
{
    if (attempt == 0) {
        /* the UTF-8 text as it is, NUL bytes and all */
        static const char *exact[] = {"text/plain;charset=utf-8", "UTF8_STRING", nullptr};
        gdk_clipboard_read_async(clipboard(), exact, G_PRIORITY_DEFAULT, nullptr, on_read, r);
        return true;
    }
    if (attempt == 1) {
        /* owners that offer other text forms only: GDK converts them */
        gdk_clipboard_read_text_async(clipboard(), nullptr, on_text, r);
        return true;
    }
    return false;
}
