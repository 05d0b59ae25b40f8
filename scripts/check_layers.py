#!/usr/bin/env python3
"""Checks that every folder of src/ includes only folders below it in the layer order.

The order is the fenced block marked ```layers in docs/engine.md: one folder a line, the
highest first. Fails (exit 1, one line each) on an include of a folder above the includer,
on a cycle between folders, and on a folder of src/ that the order does not name.

    scripts/check_layers.py [--src DIR] [--order FILE]
"""
import argparse
import os
import re
import sys

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def included_folder(src, includer, bracket, name, folders):
    """The folder of src/ that an include names, in any form the compiler would take it
    (src/ is on the include path for quotes and angle brackets alike), or None."""
    local = os.path.normpath(os.path.join(os.path.dirname(includer), name))
    if bracket == '"' and (name.startswith(".") or os.path.exists(local)):
        rel = os.path.relpath(local, src)
    else:
        rel = os.path.normpath(name)
    parts = rel.split(os.sep)
    if len(parts) < 2 or parts[0] not in folders:
        return None
    return parts[0]


def read_order(path):
    """The layer names of the ```layers block, lowest first."""
    names, inside = [], False
    with open(path, encoding="utf-8") as f:
        for line in f:
            stripped = line.strip()
            if not inside:
                inside = stripped == "```layers"
                continue
            if stripped.startswith("```"):
                break
            if stripped and not stripped.startswith("#"):
                names.append(stripped.split()[0])
    if not names:
        raise SystemExit(f"{path}: no ```layers block")
    names.reverse()
    return names


def cross_folder_includes(src):
    """(from folder, to folder, 'file:line') for every include of another folder of src/."""
    folders = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))}
    shown_from = os.path.dirname(os.path.abspath(src))
    found = []
    for folder in sorted(folders):
        for dirpath, dirnames, filenames in os.walk(os.path.join(src, folder)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        to = included_folder(src, path, m.group(1), m.group(2), folders)
                        if to and to != folder:
                            shown = os.path.relpath(path, shown_from)
                            found.append((folder, to, f"{shown}:{number}"))
    return folders, found


def cycles(edges):
    """Strongly connected groups of more than one folder (Tarjan), each sorted."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return groups


def shortest_cycle(group, edges):
    """The shortest path from the group's first folder back to itself, folders in order."""
    start, members = group[0], set(group)
    after = {}
    for a, b in sorted(edges):
        if a in members and b in members:
            after.setdefault(a, []).append(b)
    came_from, frontier = {}, [start]
    while frontier:
        following = []
        for v in frontier:
            for w in after.get(v, []):
                if w == start:
                    path = [start]
                    while v != start:
                        path.append(v)
                        v = came_from[v]
                    return [start] + path[:0:-1] + [start]
                if w not in came_from:
                    came_from[w] = v
                    following.append(w)
        frontier = following
    return [start, start]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=os.path.join(root, "src"))
    parser.add_argument("--order", default=os.path.join(root, "docs", "engine.md"))
    args = parser.parse_args()

    order = read_order(args.order)
    rank = {name: i for i, name in enumerate(order)}
    folders, includes = cross_folder_includes(args.src)
    problems = []
    for folder in sorted(folders - rank.keys()):
        problems.append(f"{os.path.join(args.src, folder)}: folder not in the layer order"
                        f" of {args.order}")
    for a, b, where in includes:
        if a in rank and b in rank and rank[b] > rank[a]:
            problems.append(f"{where}: {a} includes {b}, which is above it in the layer order")
    first_include = {}
    for a, b, where in includes:
        first_include.setdefault((a, b), where)
    for group in cycles(first_include.keys()):
        path = shortest_cycle(group, first_include.keys())
        links = [f"{a} -> {b} ({first_include[(a, b)]})" for a, b in zip(path, path[1:])]
        problems.append(f"cycle between folders: {'; '.join(links)}")

    for line in problems:
        print(line)
    if problems:
        return 1
    print(f"layers ok: {len(folders)} folders, {len(includes)} includes across folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
