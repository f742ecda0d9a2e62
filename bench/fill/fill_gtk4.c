/* What fill.rex does, in plain C GTK 4, written as a competent C programmer
   would: one shown view in a 300 x 400 window, a GtkListView over a
   GListModel of the program's own that serves its rows from plain arrays
   (an item is made only when the view asks for one: the rows on the
   screen), the tree a GtkTreeListModel over such models, one per row's
   children, made when a row opens.  A batch of rows is told to the view
   once ("items-changed"); so are single appends, once the loop turns.  Each case ends
   drawn and idle (settle.h).  Run with GDK_DEBUG=gl-disable
   GSK_RENDERER=cairo, as vantel's GTK 4 backend runs on a display without a
   GPU.  Prints "<case> <seconds>".

     bench_fill_gtk4 lb_stem N | lb_single N | tree_flat N | tree_nested N */
#include "../settle.h"

#include <stdlib.h>
#include <string.h>

/* ---- the rows: texts in an array ----------------------------------------- */

typedef struct Rows Rows;
struct Rows {
    char **text;
    guint n, cap;
};

static void rows_add(Rows *r, const char *text)
{
    if (r->n == r->cap) {
        r->cap = r->cap ? 2 * r->cap : 64;
        r->text = g_realloc_n(r->text, r->cap, sizeof *r->text);
    }
    r->text[r->n++] = g_strdup(text);
}

/* A list model over one Rows: items are GtkStringObjects made on demand. */
typedef struct {
    GObject parent;
    Rows *rows;
} BenchRows;
typedef struct {
    GObjectClass parent;
} BenchRowsClass;

static GType rows_item_type(GListModel *m) { (void)m; return GTK_TYPE_STRING_OBJECT; }
static guint rows_n_items(GListModel *m) { return ((BenchRows *)m)->rows->n; }
static gpointer rows_get_item(GListModel *m, guint i)
{
    Rows *r = ((BenchRows *)m)->rows;
    return i < r->n ? gtk_string_object_new(r->text[i]) : NULL;
}
static void bench_rows_iface(GListModelInterface *iface)
{
    iface->get_item_type = rows_item_type;
    iface->get_n_items = rows_n_items;
    iface->get_item = rows_get_item;
}
G_DEFINE_TYPE_WITH_CODE(BenchRows, bench_rows, G_TYPE_OBJECT, G_IMPLEMENT_INTERFACE(G_TYPE_LIST_MODEL, bench_rows_iface))
static void bench_rows_class_init(BenchRowsClass *k) { (void)k; }
static void bench_rows_init(BenchRows *r) { r->rows = NULL; }

/* ---- the tree: nodes with their children in an array ---------------------- */

typedef struct TNode TNode;
struct TNode {
    char *title;
    guint value;
    TNode **kids;
    guint n, cap;
};

static TNode *tnode_add(TNode *parent, const char *title, guint value)
{
    TNode *t = g_new0(TNode, 1);
    t->title = g_strdup(title);
    t->value = value;
    if (parent->n == parent->cap) {
        parent->cap = parent->cap ? 2 * parent->cap : 8;
        parent->kids = g_realloc_n(parent->kids, parent->cap, sizeof *parent->kids);
    }
    parent->kids[parent->n++] = t;
    return t;
}

/* An item of the tree: its node. */
typedef struct {
    GObject parent;
    TNode *node;
} BenchItem;
typedef struct {
    GObjectClass parent;
} BenchItemClass;
G_DEFINE_TYPE(BenchItem, bench_item, G_TYPE_OBJECT)
static void bench_item_class_init(BenchItemClass *k) { (void)k; }
static void bench_item_init(BenchItem *i) { i->node = NULL; }

/* The children of a node as a list model. */
typedef struct {
    GObject parent;
    TNode *node;
} BenchKids;
typedef struct {
    GObjectClass parent;
} BenchKidsClass;
static GType kids_item_type(GListModel *m) { (void)m; return bench_item_get_type(); }
static guint kids_n_items(GListModel *m) { return ((BenchKids *)m)->node->n; }
static gpointer kids_get_item(GListModel *m, guint i)
{
    TNode *p = ((BenchKids *)m)->node;
    if (i >= p->n) return NULL;
    BenchItem *it = g_object_new(bench_item_get_type(), NULL);
    it->node = p->kids[i];
    return it;
}
static void bench_kids_iface(GListModelInterface *iface)
{
    iface->get_item_type = kids_item_type;
    iface->get_n_items = kids_n_items;
    iface->get_item = kids_get_item;
}
G_DEFINE_TYPE_WITH_CODE(BenchKids, bench_kids, G_TYPE_OBJECT, G_IMPLEMENT_INTERFACE(G_TYPE_LIST_MODEL, bench_kids_iface))
static void bench_kids_class_init(BenchKidsClass *k) { (void)k; }
static void bench_kids_init(BenchKids *k) { k->node = NULL; }

static GListModel *kids_new(TNode *node)
{
    BenchKids *k = g_object_new(bench_kids_get_type(), NULL);
    k->node = node;
    return G_LIST_MODEL(k);
}

static GListModel *children_of(gpointer item, gpointer data)
{
    (void)data;
    TNode *n = ((BenchItem *)item)->node;
    return n->n ? kids_new(n) : NULL;
}

/* ---- the views ------------------------------------------------------------ */

static GtkWidget *win;
static int data_only;   /* "data": the program's texts made, the list left empty */

static void setup_label(GtkSignalListItemFactory *f, GtkListItem *li, gpointer tree)
{
    (void)f;
    GtkWidget *label = gtk_label_new(NULL);
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    if (tree) {
        GtkWidget *expander = gtk_tree_expander_new();
        gtk_tree_expander_set_child(GTK_TREE_EXPANDER(expander), label);
        gtk_list_item_set_child(li, expander);
    } else {
        gtk_list_item_set_child(li, label);
    }
}

static void bind_text(GtkSignalListItemFactory *f, GtkListItem *li, gpointer tree)
{
    (void)f;
    GtkWidget *child = gtk_list_item_get_child(li);
    if (tree) {
        GtkTreeListRow *row = gtk_list_item_get_item(li);
        gtk_tree_expander_set_list_row(GTK_TREE_EXPANDER(child), row);
        BenchItem *it = gtk_tree_list_row_get_item(row);
        gtk_label_set_text(GTK_LABEL(gtk_tree_expander_get_child(GTK_TREE_EXPANDER(child))), it->node->title);
        g_object_unref(it);
    } else {
        gtk_label_set_text(GTK_LABEL(child), gtk_string_object_get_string(gtk_list_item_get_item(li)));
    }
}

static GtkWidget *show(GListModel *model, int tree)
{
    GtkListItemFactory *f = gtk_signal_list_item_factory_new();
    g_signal_connect(f, "setup", G_CALLBACK(setup_label), GINT_TO_POINTER(tree));
    g_signal_connect(f, "bind", G_CALLBACK(bind_text), GINT_TO_POINTER(tree));
    GtkSingleSelection *sel = gtk_single_selection_new(model);
    gtk_single_selection_set_autoselect(sel, FALSE);
    GtkWidget *view = gtk_list_view_new(GTK_SELECTION_MODEL(sel), f);
    GtkWidget *scroller = gtk_scrolled_window_new();
    gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scroller), view);
    gtk_window_set_child(GTK_WINDOW(win), scroller);
    settle_watch(win);
    gtk_window_present(GTK_WINDOW(win));
    settle(settle_begin());
    settle_pause(500);   /* past GTK's start-up animation (settle.h) */
    double t0 = settle_begin();
    settle_painted = TRUE;   /* nothing new to paint */
    settle(t0);
    return view;
}

static void report(const char *what, double s) { printf("%s %.4f\n", what, s); }

static void list_fill(int n, int single)
{
    Rows *rows = g_new0(Rows, 1);
    BenchRows *m = g_object_new(bench_rows_get_type(), NULL);
    m->rows = rows;
    show(G_LIST_MODEL(g_object_ref(m)), 0);
    char text[32];
    if (single) {
        /* one by one, the view is told once the loop turns (as vantel's
           GTK 4 list box does): told each, GTK 4.8's list view walks its
           rows every time, and 10^6 appends do not end in minutes */
        double t0 = settle_begin();
        guint told = rows->n;
        for (int i = 1; i <= n; i++) {
            g_snprintf(text, sizeof text, "Item %d", i);
            rows_add(rows, text);
        }
        g_list_model_items_changed(G_LIST_MODEL(m), told, 0, rows->n - told);
        report("lb_single", settle(t0));
    } else {
        /* the texts exist before the call, as a REXX stem's do */
        char **texts = g_new(char *, n);
        for (int i = 0; i < n; i++) texts[i] = g_strdup_printf("Item %d", i + 1);
        double t0 = settle_begin();
        if (data_only) settle_painted = TRUE;   /* nothing new to paint */
        else {
            for (int i = 0; i < n; i++) rows_add(rows, texts[i]);
            g_list_model_items_changed(G_LIST_MODEL(m), 0, 0, (guint)n);
        }
        report("lb_stem", settle(t0));
    }
}

static void tree_fill(int n, int nested)
{
    TNode *root = g_new0(TNode, 1);
    GListModel *top = kids_new(root);
    GtkTreeListModel *tl = gtk_tree_list_model_new(g_object_ref(top), FALSE, FALSE, children_of, NULL, NULL);
    show(G_LIST_MODEL(tl), 1);
    char title[64];
    double t0 = settle_begin();
    if (!nested) {
        for (int i = 1; i <= n; i++) {
            g_snprintf(title, sizeof title, "Item %d", i);
            tnode_add(root, title, (guint)i);
        }
    } else {
        int parents = 100, children = n / parents - 1;
        for (int p = 0; p < parents; p++) {
            g_snprintf(title, sizeof title, "Parent %d", p);
            TNode *node = tnode_add(root, title, (guint)p);
            for (int c = 0; c < children; c++) {
                g_snprintf(title, sizeof title, "Child %d.%d", p, c);
                tnode_add(node, title, (guint)c);
            }
        }
    }
    g_list_model_items_changed(top, 0, 0, root->n);
    report(nested ? "tree_nested" : "tree_flat", settle(t0));
}

int main(int argc, char **argv)
{
    gtk_init();
    const char *what = argc > 1 ? argv[1] : "lb_stem";
    int n = argc > 2 ? atoi(argv[2]) : 100000;
    data_only = argc > 3 && strcmp(argv[3], "data") == 0;
    win = gtk_window_new();
    gtk_window_set_default_size(GTK_WINDOW(win), 300, 400);
    if (strcmp(what, "lb_stem") == 0) list_fill(n, 0);
    else if (strcmp(what, "lb_single") == 0) list_fill(n, 1);
    else if (strcmp(what, "tree_flat") == 0) tree_fill(n, 0);
    else if (strcmp(what, "tree_nested") == 0) tree_fill(n, 1);
    else return 2;
    return 0;
}
