/*
 * access.cpp - accessible names and descriptions of controls and text
 * labels linked to the control they describe, on GTK 4's accessible API
 * (GtkAccessible properties and relations, which GTK puts on the
 * accessibility bus).  A linked label's mnemonic focuses its control, and
 * the control is labelled by it: its name is the label's text unless the
 * program named the control itself.
 */
#include "internal.h"

using namespace dwi;

namespace {

const char NAMED_KEY[] = "vantel-named";   /* the program named the control itself */

/* The widget a control's name belongs to: the one that takes the focus. */
GtkWidget *access_widget(Obj *o)
{
    if (!o || !is_widget(o->kind)) return nullptr;
    if (o->kind == K_TOPLEVEL || o->kind == K_STATUSTEXT) return widget_of(o);
    return inner_of(o) ? inner_of(o) : widget_of(o);
}

}  // namespace

bool dwi::backend_access_name(Obj *o, const char *name)
{
    GtkWidget *w = access_widget(o);
    if (!w) return false;
    /* a name of the program's own goes before a linked label's */
    g_object_set_data(G_OBJECT(w), NAMED_KEY, GINT_TO_POINTER(1));
    gtk_accessible_reset_relation(GTK_ACCESSIBLE(w), GTK_ACCESSIBLE_RELATION_LABELLED_BY);
    gtk_accessible_update_property(GTK_ACCESSIBLE(w), GTK_ACCESSIBLE_PROPERTY_LABEL, name, -1);
    return true;
}

bool dwi::backend_access_description(Obj *o, const char *text)
{
    GtkWidget *w = access_widget(o);
    if (!w) return false;
    gtk_accessible_update_property(GTK_ACCESSIBLE(w), GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, text, -1);
    return true;
}

bool dwi::backend_label_for(Obj *t, Obj *c)
{
    if (!GTK_IS_LABEL(inner_of(t))) return false;
    GtkLabel *label = GTK_LABEL(inner_of(t));
    GtkWidget *target = nullptr;
    if (c && !(target = access_widget(c))) return false;
    GtkWidget *old = gtk_label_get_mnemonic_widget(label);
    if (old && old != target && !g_object_get_data(G_OBJECT(old), NAMED_KEY))
        gtk_accessible_reset_relation(GTK_ACCESSIBLE(old), GTK_ACCESSIBLE_RELATION_LABELLED_BY);
    gtk_label_set_mnemonic_widget(label, target);
    /* the control is called what its label says, unless the program named it */
    if (target && !g_object_get_data(G_OBJECT(target), NAMED_KEY))
        gtk_accessible_update_relation(GTK_ACCESSIBLE(target), GTK_ACCESSIBLE_RELATION_LABELLED_BY, label, nullptr, -1);
    return true;
}
