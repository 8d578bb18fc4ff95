// What a solve in the web edition leaves for its pages: one run of any kind, as the desktop's
// workbench keeps it, its pages drawn from the same source as the desktop's through the run's
// page list, numbered from 0 (the first page) here, their words, and the graphical method's
// picture.
#pragma once

#include <string>
#include <vector>

#include "kinds/run.h"
#include "pages/drawing_surface.h"
#include "pages/page_list.h"
#include "pages/page_source.h"

namespace orv::web {

class WebPages {
public:
    WebPages() = default;  // no run: no pages
    // The pages of a solved run; `modelText` is the text it solved, which a linear run's graph and
    // the page of its dual read.
    WebPages(kinds::Run run, std::string modelText);

    const kinds::Run& run() const { return run_; }
    // The record of a linear run, of either method; null for another kind's run.
    const RunRecord* record() const { return run_.record(); }
    const std::vector<Page>& pages() const { return pages_; }
    // The 说明 of each page, as the desktop's panel tells it; empty where a page has none.
    std::vector<std::string> words() const;
    // What page `index` (from 0) sets as its state label.
    std::string title(int index) const;
    // Draws page `index` (clamped to the list) on the cleared surface.
    void draw(int index, DrawingSurface& surface) const;
    // As draw, with the page's title at its head, as a page leaves the viewer (paper, a picture).
    void drawHeaded(int index, DrawingSurface& surface) const;

    // The column spacings of the standard-form pages and of the tableau pages (设定).
    void setSpacings(int equations, int tableaux);

    // On the tree page `index`: the page of the node whose box holds the point (its equations),
    // -1 when no box does or the page is not the tree. `surface` measures the boxes' texts.
    int nodePageAt(int index, PagePoint point, const DrawingSurface& surface) const;

    bool hasGraph() const;
    // Draws the picture with tableau `highlighted`'s point standing out (none when it is not a
    // tableau of the run, as on the standard-form and result pages); returns its caption.
    std::string drawGraph(int highlighted, DrawingSurface& surface) const;

private:
    PageSource source() const;

    kinds::Run run_;
    std::string modelText_;
    std::vector<Page> pages_;
    int equationSpacing_ = 50;
    int tableauSpacing_ = 50;
};

}  // namespace orv::web
