#pragma once

#include <utility>

class CoreLevel;

// How the level loader hands the records of a level file to the components that they configure.

class ILevelObjectBindable {
public:
    virtual ~ILevelObjectBindable() = default;
    virtual void BindToLevelObject(int instanceId) = 0;
};

template <class Record>
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual Record& Data() = 0;
    virtual void SetData(Record data) = 0;
    // Brings the record up to date with the component.
    virtual void RefreshData() = 0;
};

// Derive a component from this, and the loader gives it its object's record of that kind, if the file has one.
template <class Record>
class DataProvider : public IDataProvider<Record>, public ILevelObjectBindable {
public:
    // An empty record until one is set.
    Record& Data() override { return m_record; }
    const Record& Data() const { return m_record; }
    bool HasData() const { return m_hasRecord; }

    void SetData(Record data) override {
        m_record = std::move(data);
        m_hasRecord = true;
        ApplyData(m_record);
    }
    void RefreshData() override { FillData(m_record); }
    void BindToLevelObject(int instanceId) override { m_record.instanceId = instanceId; }

protected:
    // From the record to the component, and back.
    virtual void ApplyData(const Record& data) = 0;
    virtual void FillData(Record& /*data*/) {}

private:
    Record m_record;
    bool m_hasRecord = false;
};

// The loader calls these three in this order, each on the whole level before the next, once all records are applied.

// For the components of checkpoints.
class ILevelCheckpointPrepare {
public:
    virtual ~ILevelCheckpointPrepare() = default;
    virtual void OnCheckpointPrepare(CoreLevel& level) = 0;
};

// For components of level objects that turn instance ids into references.
class ILevelDataLoaded {
public:
    virtual ~ILevelDataLoaded() = default;
    virtual void OnLevelDataLoaded(CoreLevel& level) = 0;
};

class ILevelDataLoadCompleted {
public:
    virtual ~ILevelDataLoadCompleted() = default;
    virtual void OnLevelDataLoadCompleted(CoreLevel& level) = 0;
};
