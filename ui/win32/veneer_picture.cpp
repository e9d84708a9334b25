// The imaging component's class and format IDs are defined here, in this program.
#include <windows.h>

#include <initguid.h>

#include "veneer_picture.h"

#include "com_apartment.h"
#include "resource_ids.h"

#include <wincodec.h>

namespace tavrin::win32 {
namespace {

// Owns one COM reference and releases it when it goes out of scope. It cannot be copied, as both
// copies would release the same reference. out() does not release what is already held, so it is
// for filling an empty pointer.
template <typename Interface> class ComPointer {
public:
    ComPointer() = default;
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    ~ComPointer() {
        if (pointer)
            pointer->Release();
    }
    Interface* operator->() const { return pointer; }
    Interface* get() const { return pointer; }
    Interface** out() { return &pointer; }

private:
    Interface* pointer = nullptr;
};

// On success data points into the module's own resource memory, which is not a copy and must be
// neither written to nor freed. A missing or empty resource gives false.
bool resourceBytes(const BYTE*& data, DWORD& size) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(TAVRIN_VENEER_RESOURCE),
                                MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    if (!loaded)
        return false;
    data = static_cast<const BYTE*>(LockResource(loaded));
    size = SizeofResource(module, found);
    return data && size;
}

HBITMAP topDownBitmap(int width, int height, void*& bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // Negative height means the top row comes first, the order in which the imaging component
    // delivers rows.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

} // namespace

// Decodes the first frame of the picture in the resources into a 32-bit bitmap that the caller
// must delete; null on any failure.
HBITMAP loadVeneerPicture() {
    const BYTE* data = nullptr;
    DWORD size = 0;
    if (!resourceBytes(data, size))
        return nullptr;
    // Declared before the COM pointers, so it is destroyed after them and their releases still
    // happen inside the apartment.
    const ComApartment apartment;
    ComPointer<IWICImagingFactory> factory;
    ComPointer<IWICStream> stream;
    ComPointer<IWICBitmapDecoder> decoder;
    ComPointer<IWICBitmapFrameDecode> frame;
    ComPointer<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    // Each step needs the one before, and the chain stops at the first failure, with the pointers
    // releasing whatever was obtained. The stream reads the resource bytes in place; the cast only
    // satisfies its signature, as the decoder just reads.
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out()))) ||
        FAILED(factory->CreateStream(stream.out())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data), size)) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, decoder.out())) ||
        FAILED(decoder->GetFrame(0, frame.out())) ||
        FAILED(factory->CreateFormatConverter(converter.out())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR,
                                     WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)))
        return nullptr;

    void* bits = nullptr;
    HBITMAP bitmap = topDownBitmap(static_cast<int>(width), static_cast<int>(height), bits);
    if (!bitmap)
        return nullptr;
    // Four bytes a pixel need no padding at the row's end, so this matches the bitmap's layout:
    // 100 by 50 pixels give a stride of 400 and 20000 bytes.
    const UINT stride = width * 4;
    // Pixels are decoded and converted only as they are copied, so a damaged picture can still
    // fail here, and the bitmap must then be deleted.
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

// Returns a new bitmap that the caller owns and leaves the source as it was. The source must not
// be selected into another DC meanwhile, since a bitmap can be in only one at a time.
HBITMAP scaledPicture(HBITMAP picture, SIZE size) {
    BITMAP own{};
    GetObjectW(picture, sizeof own, &own);
    void* bits = nullptr;
    HBITMAP scaled = topDownBitmap(size.cx, size.cy, bits);
    if (!scaled)
        return nullptr;
    HDC from = CreateCompatibleDC(nullptr);
    HDC to = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldFrom = SelectObject(from, picture);
    const HGDIOBJ oldTo = SelectObject(to, scaled);
    // HALFTONE averages source pixels for a smoother result, and Windows asks for the brush origin
    // to be set again after choosing it.
    SetStretchBltMode(to, HALFTONE);
    SetBrushOrgEx(to, 0, 0, nullptr);
    StretchBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, own.bmWidth, own.bmHeight, SRCCOPY);
    // Both bitmaps leave their DCs before these are deleted, so the caller can select or delete
    // them freely.
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteDC(from);
    DeleteDC(to);
    return scaled;
}

} // namespace tavrin::win32
