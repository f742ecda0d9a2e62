/*
 * rowtexts.h - the rows of a list of texts (the list box's model): each row
 * is the offset of its text (with its NUL) in one string, so a row costs
 * one offset and its text is written once.  A replaced or deleted row
 * leaves its old text behind; once that is most of the string (and at
 * least 4 KB), the string is packed again.  Texts are kept as given (the
 * view repairs what is not valid UTF-8).
 */
#ifndef VANTEL_TOOLKIT_ROWTEXTS_H
#define VANTEL_TOOLKIT_ROWTEXTS_H

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace dwi {

class RowTexts {
public:
    size_t size() const { return at_.size(); }
    const char *operator[](size_t i) const { return bytes_.data() + at_[i]; }
    /* bytes the texts take, those no row uses any more included */
    size_t bytes() const { return bytes_.size(); }
    /* room for count more rows of about `bytes` bytes in all */
    void reserve(size_t count, size_t bytes)
    {
        size_t need = at_.size() + count;
        if (need > at_.capacity()) at_.reserve(std::max(need, 2 * at_.capacity()));
        if (bytes_.size() + bytes > bytes_.capacity()) bytes_.reserve(std::max(bytes_.size() + bytes, 2 * bytes_.capacity()));
    }
    void push_back(const char *text) { at_.push_back(put(text)); }
    void insert(size_t i, const char *text)
    {
        size_t offset = put(text);
        at_.insert(at_.begin() + (long)i, offset);
    }
    void set(size_t i, const char *text)
    {
        size_t offset = put(text);
        drop(i);
        at_[i] = offset;
        pack_if_sparse();
    }
    void erase(size_t i)
    {
        drop(i);
        at_.erase(at_.begin() + (long)i);
        pack_if_sparse();
    }
    void clear()
    {
        std::vector<size_t>().swap(at_);
        std::string().swap(bytes_);
        dead_ = 0;
    }

private:
    size_t put(const char *text)
    {
        size_t offset = bytes_.size();
        bytes_.append(text, strlen(text) + 1);
        return offset;
    }
    void drop(size_t i) { dead_ += strlen((*this)[i]) + 1; }
    void pack_if_sparse()
    {
        if (dead_ < 4096 || 2 * dead_ < bytes_.size()) return;
        std::string packed;
        packed.reserve(bytes_.size() - dead_);
        for (size_t &offset : at_) {
            const char *text = bytes_.data() + offset;
            offset = packed.size();
            packed.append(text, strlen(text) + 1);
        }
        bytes_.swap(packed);
        dead_ = 0;
    }

    std::vector<size_t> at_;
    std::string bytes_;
    size_t dead_ = 0;             /* bytes of texts no row uses */
};

}  // namespace dwi

#endif
