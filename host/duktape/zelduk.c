/* The engine and the kernel's additions in one unit, so that these reach the engine's internal functions. */
#include "duktape.c"

#include "zelduk.h"

duk_bool_t zelduk_get_plain_element(duk_context* ctx, void* object, duk_uarridx_t index) {
#if defined(DUK_USE_ARRAY_PROP_FASTPATH)
    duk_hthread* thr = (duk_hthread*)ctx;
    duk_heaphdr* header = (duk_heaphdr*)object;
    duk_tval key;
    duk_tval* value;

    /* The kind is tested before the cast to duk_hobject below, since the heap pointer may be null
       or belong to a string. */
    if (header == NULL || !DUK_HEAPHDR_IS_OBJECT(header)) {
        return 0;
    }
    DUK_TVAL_SET_NUMBER(&key, (duk_double_t)index);
    value = duk__getprop_shallow_fastpath_array_tval(thr, (duk_hobject*)header, &key);
    if (value == NULL) {
        return 0;
    }
    /* value points into the object's own storage, so it is pushed at once; the push copies it and
       takes a reference of its own. */
    duk_push_tval(thr, value);
    return 1;
#else
    (void)ctx;
    (void)object;
    (void)index;
    /* Without the engine's array fast path every call answers 0, so a caller needs the ordinary
       property read to fall back on. */
    return 0;
#endif
}

const char* zelduk_get_string(void* value, duk_size_t* length) {
    duk_heaphdr* header = (duk_heaphdr*)value;
    duk_hstring* string;

    /* On this path *length stays unwritten, so the caller must test the result before it uses the
       count. */
    if (header == NULL || !DUK_HEAPHDR_IS_STRING(header)) {
        return NULL;
    }
    string = (duk_hstring*)header;
    *length = DUK_HSTRING_GET_BYTELEN(string);
    return (const char*)DUK_HSTRING_GET_DATA(string);
}
