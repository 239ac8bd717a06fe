#include "ContactSheet.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "foundation/Matrix.h"
#include "foundation/ProcessState.h"
#include "foundation/StringUtils.h"
#include "game/PowerGuage.h"
#include "game/Score.h"
#include "scene/DrawingStrategies.h"
#include "scene/Frustum.h"
#include "scene/Md2Model.h"
#include "scene/Number.h"
#include "scene/SolidComponent.h"
#include "scene/TextFactory.h"
#include "scene/TextLeaf.h"
#include "scene/TextWriter.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "states/EngineStateShowLevel.h"
#include "world/CharacterManager.h"
#include "world/Level.h"
#include "world/LevelServeOnFly.h"
#include "world/VisibleGameObject.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Trevalder
{

const unsigned char ContactSheet::BACKGROUND[3] = {46, 52, 70};

namespace
{

const float FIELD_OF_VIEW = 45;
const float ASPECT = 1.5f; // the game's projection
const int LABEL_ROWS = 14; // tile rows the label strip takes at the bottom
const int GAP = 4;

bool IsSceneExtension(const std::string& extension)
{
    static const char* const s_extensions[] = {"comp", "leaf", "move", "attr", "bill", "pbil", "fire", "tex3", "text"};
    return std::find_if(std::begin(s_extensions), std::end(s_extensions),
                        [&](const char* e) { return extension == e; }) != std::end(s_extensions);
}

// The light of a sunny afternoon, fixed in the world (set after the view).
void SetLight()
{
    GLfloat ambient[] = {0.5f, 0.5f, 0.5f, 1};
    GLfloat diffuse[] = {0.75f, 0.75f, 0.7f, 1};
    GLfloat black[] = {0, 0, 0, 1};
    GLfloat direction[] = {0.4f, 1.0f, 0.6f, 0};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_AMBIENT, black);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, black);
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
}

// The frame's state as the engine leaves it at the start of a frame, over
// the contact sheet's background.
void BeginFrame()
{
    Engine::Instance()->InitGl();
    glViewport(0, 0, ContactSheet::FRAME_WIDTH, ContactSheet::FRAME_HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(FIELD_OF_VIEW, ASPECT, 0.1, 3000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_FOG);
    glClearColor(ContactSheet::BACKGROUND[0] / 255.0f, ContactSheet::BACKGROUND[1] / 255.0f,
                 ContactSheet::BACKGROUND[2] / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
}

// Looks at the sphere from above and in front, near enough to fill the
// frame.
void LookAt(const VertexBase& centre, float radius)
{
    radius = std::max(radius, 0.3f);
    float distance = radius / std::sin(FIELD_OF_VIEW * 0.5f * 3.14159265f / 180.0f) * 1.05f;
    const float elevation = 28 * 3.14159265f / 180.0f, azimuth = 32 * 3.14159265f / 180.0f;
    float ex = centre.x + distance * std::cos(elevation) * std::sin(azimuth);
    float ey = centre.y + distance * std::sin(elevation);
    float ez = centre.z + distance * std::cos(elevation) * std::cos(azimuth);
    gluLookAt(ex, ey, ez, centre.x, centre.y, centre.z, 0, 1, 0);
}

// The back buffer, box-filtered down by SHRINK, top row first.
void ReadTile(RgbImage* pTile)
{
    const int w = ContactSheet::FRAME_WIDTH, h = ContactSheet::FRAME_HEIGHT, k = ContactSheet::SHRINK;
    std::vector<unsigned char> frame(static_cast<size_t>(w) * h * 3);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
    *pTile = RgbImage(w / k, h / k);
    for (int ty = 0; ty < h / k; ++ty)
    {
        for (int tx = 0; tx < w / k; ++tx)
        {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < k; ++dy)
            {
                // GL rows count from the bottom.
                const unsigned char* row = &frame[(static_cast<size_t>(h - 1 - (ty * k + dy)) * w + tx * k) * 3];
                for (int dx = 0; dx < k * 3; ++dx)
                {
                    sum[dx % 3] += row[dx];
                }
            }
            pTile->Set(tx, ty, sum[0] / (k * k), sum[1] / (k * k), sum[2] / (k * k));
        }
    }
}

// Labels are drawn larger than the game draws its text, so that they can
// still be read once the frame is shrunk.
const float LABEL_SCALE = 1.6f;

// The cell at which text drawn under the scale starts at (x, y): its left
// end and the bottom of its row, in the overlay plane.
void PlaceText(float x, float y, float scale, float* pColumn, float* pRow)
{
    *pColumn = (x / scale + TextWriter::X_OFFSET) / TextWriter::CHAR_SIZE;
    *pRow = (TextWriter::Y_OFFSET - y / scale) / TextWriter::CHAR_SIZE;
}

// Flat text is moved to the middle of the left edge and drawn as large as
// the frame's width allows (at most three times the game's size).
void EnlargeText(TextLeaf* pText)
{
    if (!pText)
    {
        return;
    }
    float width = 0;
    for (char c : pText->GetText())
    {
        width += Engine::Instance()->GetTextWriter()->GetCharacterWidth(c);
    }
    float scale = std::min(3.0f, 5.6f / std::max(width, 0.1f));
    float column = 0, row = 0;
    PlaceText(-2.9f, 0.0f, scale, &column, &row);
    pText->SetX(column);
    pText->SetY(row);
    glScalef(scale, scale, 1);
}

} // namespace

bool ContactSheet::Prepare(const std::string& archivePath)
{
    Engine* pEngine = Engine::Instance();
    ConfigHack();
    std::string::size_type slash = archivePath.rfind('/');
    std::string folder = slash == std::string::npos ? "." : archivePath.substr(0, slash);
    std::string name = slash == std::string::npos ? archivePath : archivePath.substr(slash + 1);
    File::SetRoot(folder, "/");
    if (!FileImplGlue::OpenGlueFile(name, new GlueFileMem))
    {
        std::printf("Failed to open the archive %s\n", archivePath.c_str());
        return false;
    }
    PrepareDrawing(LeafRendering::IMMEDIATE);
    if (!pEngine->LoadFont())
    {
        std::printf("Failed to load the font.\n");
        return false;
    }
    Singleton<SingleTextFactory>::Instance()->Init();
    return true;
}

std::vector<ContactSheet::Subject> ContactSheet::FindSubjects()
{
    std::vector<Subject> subjects;
    std::vector<std::string> names;
    SharedPtr<GlueFile> pArchive = FileImplGlue::GetGlueFile();
    if (!pArchive || !pArchive->Dir(&names))
    {
        return subjects;
    }
    std::sort(names.begin(), names.end());
    Engine* pEngine = Engine::Instance();
    std::string language = pEngine->GetConfigValue("language") + "-";
    for (const std::string& item : names)
    {
        std::string extension = GetFileExt(item);
        if (item.find('/') != std::string::npos || !IsSceneExtension(extension))
        {
            continue;
        }
        Subject subject = {Subject::SCENE, item, item, 0, 0};
        if (extension == "text" || extension == "tex3")
        {
            // Text nodes are named without the language they are read in.
            if (item.compare(0, language.size(), language) != 0)
            {
                continue;
            }
            subject.name = item.substr(language.size());
            subject.kind = extension == "text" ? Subject::OVERLAY : Subject::SCENE;
        }
        if (item == pEngine->GetConfigValue("day_box") || item == pEngine->GetConfigValue("night_box"))
        {
            subject.kind = Subject::SKY;
        }
        subjects.push_back(subject);
    }
    // Characters: each MD2 mesh with the skin of the same name, standing,
    // running and jumping.
    const Md2Model::Animation poses[] = {Md2Model::STAND, Md2Model::RUN, Md2Model::JUMP};
    for (const std::string& item : names)
    {
        if (item.find('/') != std::string::npos || GetFileExt(item) != "md2")
        {
            continue;
        }
        std::string id = item.substr(0, item.size() - 4);
        for (Md2Model::Animation pose : poses)
        {
            Subject subject = {Subject::CHARACTER, id, id + " " + Md2Model::GetAnimationName(pose), pose, 3};
            subjects.push_back(subject);
        }
    }
    std::string timer = pEngine->GetConfigValue("powertimer");
    if (std::find(names.begin(), names.end(), timer) != names.end())
    {
        subjects.push_back(Subject{Subject::PLAY_OVERLAY, timer, "score and timer", 0, 0});
    }
    std::string workers = pEngine->GetConfigValue("levels");
    if (std::find(names.begin(), names.end(), workers) != names.end())
    {
        for (int level = 0; level < 3; ++level)
        {
            // Labelled as the game announces the level, counted from 1.
            subjects.push_back(
                Subject{Subject::LEVEL, workers, EngineStateShowLevel::LevelText(level), 0, 0, level});
        }
    }
    return subjects;
}

bool ContactSheet::RenderTile(const Subject& subject, RgbImage* pTile)
{
    BeginFrame();
    bool drawn = subject.kind == Subject::CHARACTER      ? DrawCharacter(subject)
                 : subject.kind == Subject::PLAY_OVERLAY ? DrawPlayOverlay(subject)
                 : subject.kind == Subject::LEVEL        ? DrawLevel(subject)
                                                         : DrawScene(subject);
    DrawLabel(subject.label);
    ReadTile(pTile);
    return drawn;
}

bool ContactSheet::DrawCharacter(const Subject& subject)
{
    Md2Model model;
    Texture* pSkin = TextureServer::Instance()->Get(subject.name + ".bmp", "");
    if (!model.Load(subject.name + ".md2") || !pSkin || model.GetNumFrames() == 0)
    {
        return false;
    }
    Md2Model::Animation animation = static_cast<Md2Model::Animation>(subject.animation);
    // Frame the pose shown: its own box, not the whole animation's.
    int index = 0;
    int next = 0;
    model.ChooseFrames(animation, subject.frame, &index, &next);
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (const Md2Model::Md2Vertex& v : model.GetFrame(index))
    {
        const float p[3] = {v.x, v.y, v.z};
        for (int i = 0; i < 3; ++i)
        {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
    VertexBase centre((lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2);
    float radius = 0.5f * std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                                    (hi[2] - lo[2]) * (hi[2] - lo[2]));
    LookAt(centre, radius);
    SetLight();
    pSkin->CreateBinding(Texture::NO_GENERATION, true);
    pSkin->Bind();
    model.Draw(animation, subject.frame, 0);
    return true;
}

// As the running state draws its overlays: a score below the high score,
// and the level timer with 60 of its 100 seconds left.
bool ContactSheet::DrawPlayOverlay(const Subject& subject)
{
    PowerGuage timer;
    File file;
    if (!Number3d::Init() || !file.OpenRead(subject.name) || !timer.Load(&file))
    {
        return false;
    }
    Score score;
    score.Init();
    score.Set(4250);
    score.Set(1250);
    timer.SetPowerTime(100);
    timer.IncreaseTime(-40);
    SetLight();
    score.Draw();
    glDisable(GL_LIGHTING);
    timer.Draw();
    return true;
}

namespace
{

// Whether the character list and the workers file were read, and with
// success; a reset of the process state, which empties the level server and
// the character list, has them read again.
bool s_read = false;
bool s_ready = false;
const bool s_startValuesRegistered = RegisterStartValue(&s_read) && RegisterStartValue(&s_ready);

// The level of the number, generated as the game does: the character list
// and the workers file read once, then the level server builds it.  Null
// when the data cannot be read.
Level* GeneratedLevel(const std::string& workersFile, int number)
{
    LevelServeOnFly* pServer = Singleton<LevelServeOnFly>::Instance();
    if (!s_read)
    {
        s_read = true;
        s_ready = CharacterManager::Instance()->LoadCharacters(Engine::Instance()->GetConfigValue("characters")) &&
                  pServer->Load(workersFile);
    }
    return s_ready ? pServer->GetLevel(number) : 0;
}

} // namespace

// From high above the south edge of the play area, all of it in view: the
// room and its walls, then the opaque objects, then the see-through ones.
bool ContactSheet::DrawLevel(const Subject& subject)
{
    Level* pLevel = GeneratedLevel(subject.name, subject.level);
    if (!pLevel)
    {
        return false;
    }
    const float reach = static_cast<float>(pLevel->GetPlayAreaSize()) + 3;
    gluLookAt(0, 2.4f * reach, 1.1f * reach, 0, 0, 0.1f * reach, 0, 1, 0);
    SetLight();
    Frustum* pFrustum = Frustum::Instance();
    pFrustum->Create();
    pLevel->Draw();
    Engine::GameObjectMap& objects = Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId());
    for (bool translucent : {false, true})
    {
        for (Engine::GameObjectMap::value_type& entry : objects)
        {
            VisibleGameObject* pObject = dynamic_cast<VisibleGameObject*>(entry.second.GetPtr());
            if (pObject && pObject->IsTranslucent() == translucent)
            {
                pObject->CullDraw(pFrustum);
            }
        }
    }
    return true;
}

bool ContactSheet::DrawScene(const Subject& subject)
{
    bool drawn = false;
    SharedPtr<SolidComponent> solid = SolidComponent::LoadSolid(subject.name);
    if (solid)
    {
        Matrix identity;
        identity.identity();
        solid->CreateBoundingSphere(identity);
        solid->Update();
        const BoundingSphere* pSphere = solid->GetBoundingSphere();
        VertexBase centre = pSphere->GetCentre();
        if (GetFileExt(subject.name) == "tex3")
        {
            // 3D text stands its flat letters up as it draws them.
            centre = VertexBase(centre.x, -centre.z, centre.y);
        }
        switch (subject.kind)
        {
        case Subject::SKY:
            gluLookAt(centre.x, centre.y, centre.z, centre.x + 0.5, centre.y + 0.35, centre.z - 1, 0, 1, 0);
            break;
        case Subject::OVERLAY:
            EnlargeText(dynamic_cast<TextLeaf*>(solid.GetPtr()));
            break;
        default:
            LookAt(centre, pSphere->GetRadius());
            break;
        }
        SetLight();
        solid->Draw();
        drawn = true;
    }
    return drawn;
}

void ContactSheet::DrawLabel(const std::string& label)
{
    // In the bottom left corner.
    float column = 0, row = 0;
    PlaceText(-2.95f, -1.98f, LABEL_SCALE, &column, &row);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glScalef(LABEL_SCALE, LABEL_SCALE, 1);
    Engine* pEngine = Engine::Instance();
    pEngine->PushColour(1, 1, 0.85f, 1);
    pEngine->GetTextWriter()->Print(column, row, label.c_str());
    pEngine->PopColour();
    glEnable(GL_DEPTH_TEST);
}

RgbImage ContactSheet::Assemble(const std::vector<RgbImage>& tiles)
{
    int rows = (static_cast<int>(tiles.size()) + COLUMNS - 1) / COLUMNS;
    int columns = std::min<int>(COLUMNS, static_cast<int>(tiles.size()));
    RgbImage sheet(GAP + columns * (TILE_WIDTH + GAP), GAP + rows * (TILE_HEIGHT + GAP));
    sheet.Fill(20, 22, 30);
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        int left = GAP + static_cast<int>(i % COLUMNS) * (TILE_WIDTH + GAP);
        int top = GAP + static_cast<int>(i / COLUMNS) * (TILE_HEIGHT + GAP);
        const RgbImage& tile = tiles[i];
        for (int y = 0; y < tile.height; ++y)
        {
            for (int x = 0; x < tile.width; ++x)
            {
                const unsigned char* p = &tile.rgb[(static_cast<size_t>(y) * tile.width + x) * 3];
                sheet.Set(left + x, top + y, p[0], p[1], p[2]);
            }
        }
    }
    return sheet;
}

bool ContactSheet::IsEmpty(const RgbImage& tile)
{
    int rows = tile.height - LABEL_ROWS;
    int differing = 0;
    for (int y = 0; y < rows; ++y)
    {
        for (int x = 0; x < tile.width; ++x)
        {
            const unsigned char* p = &tile.rgb[(static_cast<size_t>(y) * tile.width + x) * 3];
            int d = std::abs(p[0] - BACKGROUND[0]) + std::abs(p[1] - BACKGROUND[1]) + std::abs(p[2] - BACKGROUND[2]);
            if (d > 24)
            {
                ++differing;
            }
        }
    }
    return differing * 100 < rows * tile.width;
}

} // namespace Trevalder
